/*
 * Turns a record into the inputs of the story and of the print-out, with trailing blanks trimmed
 * from its text fields. Both take their section texts, overall confidence and trimming from the
 * same helpers, so they agree on what the document says. Nothing is kept between calls; each one
 * reads the record again.
 */
#include "logic/ShownDocument.h"

#include "core/document/FieldText.h"
#include "core/document/ProjectRecord.h"
#include "core/sections/Sections.h"


namespace {

std::string shown(const std::string &field)
{
    return FieldText::trimTrailingBlanks(field);
}

std::string overallText(const ProjectRecord &record)
{
    return std::to_string(Sections::overallConfidence(record.confidenceSum()));
}

} // namespace

namespace ShownDocument {

std::array<std::string, 6> sectionTexts(const ProjectRecord &record)
{
    return {shown(record.ideatext),     shown(record.sectiontext2), shown(record.sectiontext3),
            shown(record.sectiontext4), shown(record.sectiontext5), shown(record.sectiontext6)};
}

StoryInputs storyInputs(const ProjectRecord &record)
{
    StoryInputs in;
    in.rating = record.rating;
    in.ratingText = std::to_string(record.rating);
    in.overallText = overallText(record);
    in.company = shown(record.company);
    in.byline = "by " + shown(record.yourname);
    in.bylineCopy = in.byline;
    in.title = shown(record.projecttitle);
    in.texts = sectionTexts(record);
    // Sections 2 to 6 go to indexes 0 to 4. The names of sections 7 and 8 are the two list names
    // set below.
    for (int section = 2; section <= 6; ++section)
        in.sectionNames[section - 2] = shown(record.sectionName(section));
    in.peopleListName = shown(record.sectionname7);
    in.todoListName = shown(record.sectionname8);
    // Comes last, so whatever it sets stands over the values assigned above.
    in.takeRecordFields(record);
    return in;
}

PrintSource printSource(const ProjectRecord &record)
{
    PrintSource source;
    source.title = shown(record.projecttitle);
    source.companyLine = shown(record.company);
    source.ownerLine = "by " + shown(record.yourname);
    source.ratingText = std::to_string(record.rating);
    source.overallText = overallText(record);
    // The first section's name is fixed here, not read from the record. Section n therefore sits
    // at index n - 1, while the story inputs, which leave this one out, have it at n - 2.
    source.sectionNames[0] = "&Idea";
    for (int section = 2; section <= 8; ++section)
        source.sectionNames[section - 1] = shown(record.sectionName(section));
    source.texts = sectionTexts(record);
    return source;
}

} // namespace ShownDocument
