/*
 * Works out the main window's texts and rating from a record, copying them so that the result no
 * longer depends on it. The fields lose their trailing blanks but keep leading ones.
 */
#include "core/document/ShownDocument.h"

#include "core/document/DefaultTexts.h"
#include "core/document/FieldText.h"
#include "core/document/ProjectRecord.h"
#include "core/sections/Sections.h"

#include <algorithm>

namespace {

constexpr int lowestRating = 0;
constexpr int highestRating = 100;

std::string shown(const std::string &field)
{
    return FieldText::trimTrailingBlanks(field);
}

} // namespace

ShownDocument ShownDocument::opened(const ProjectRecord &record)
{
    ShownDocument document;
    document.title = shown(record.projecttitle);
    document.company = shown(record.company);
    // Trimmed before joining, so a blank owner name leaves "by " with its blank.
    document.byline = "by " + shown(record.yourname);
    document.review = shown(record.review);
    // Index 0 is section 1, whose name is fixed rather than read from the record.
    document.sectionNames[0] = DefaultTexts::ideaName;
    for (int section = 2; section <= 8; ++section)
        document.sectionNames[section - 1] = shown(record.sectionName(section));
    document.texts = {shown(record.ideatext),     shown(record.sectiontext2), shown(record.sectiontext3),
                      shown(record.sectiontext4), shown(record.sectiontext5), shown(record.sectiontext6)};
    // A stored 250 shows as 100 and -5 as 0; the caption below uses this limited value.
    document.rating = std::clamp<int>(record.rating, lowestRating, highestRating);
    document.ratingText = std::to_string(document.rating);
    document.overallText = std::to_string(Sections::overallConfidence(record.confidenceSum()));
    return document;
}
