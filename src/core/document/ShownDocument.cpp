/*
 * Copies the record's texts and derives the byline, rating and overall captions from it. opened()
 * only strips the padding first and then goes through of(), so both give the same result for the
 * same unpadded fields.
 */
#include "core/document/ShownDocument.h"

#include "core/document/DefaultTexts.h"
#include "core/document/ProjectRecord.h"
#include "core/sections/Sections.h"

#include <algorithm>

namespace {

constexpr int lowestRating = 0;
constexpr int highestRating = 100;

} // namespace

ShownDocument ShownDocument::of(const ProjectRecord &record)
{
    ShownDocument document;
    document.title = record.projecttitle;
    document.company = record.company;
    document.byline = "by " + record.yourname;
    document.review = record.review;
    document.sectionNames[0] = DefaultTexts::ideaName;
    for (int section = 2; section <= 8; ++section)
        document.sectionNames[std::size_t(section - 1)] = record.sectionname(section);
    std::copy(record.sectiontexts.begin(), record.sectiontexts.end(), document.texts.begin());
    // A stored 250 shows as 100 and -5 as 0; the record keeps its own value.
    document.rating = std::clamp<int>(record.rating, lowestRating, highestRating);
    document.ratingText = std::to_string(document.rating);
    document.overallText = std::to_string(Sections::overallConfidence(record.confidenceSum()));
    return document;
}

ShownDocument ShownDocument::opened(const ProjectRecord &record)
{
    // Trimmed on a copy, because the caller's record is const and keeps its padding.
    ProjectRecord unpadded = record;
    unpadded.dropShownPadding();
    return of(unpadded);
}
