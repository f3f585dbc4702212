/*
 * Copies what the story needs out of the shown document and the record, so later edits to either
 * do not reach the result.
 */
#include "core/story/StoryInputs.h"

#include "core/document/ProjectRecord.h"
#include "core/document/ShownDocument.h"

#include <algorithm>

StoryInputs StoryInputs::of(const ShownDocument &shown, const ProjectRecord &record)
{
    StoryInputs in;
    in.rating = shown.rating;
    in.ratingText = shown.ratingText;
    in.overallText = shown.overallText;
    in.company = shown.company;
    in.byline = shown.byline;
    in.title = shown.title;
    in.texts = shown.texts;
    // Index 0 is section 1, so 1 to 5 are sections 2 to 6, and 6 and 7 the two item lists.
    std::copy(shown.sectionNames.begin() + 1, shown.sectionNames.begin() + 6, in.sectionNames.begin());
    in.peopleListName = shown.sectionNames[6];
    in.todoListName = shown.sectionNames[7];
    for (int list = 0; list < listCount; ++list) {
        // Copied as stored; the story's Composer clamps it.
        in.itemCounts[list] = record.itemcount[list];
        in.itemNames[list] = record.itemname[list];
    }
    in.legendNames = record.legendlabel;
    std::copy(record.barheight.begin(), record.barheight.end(), in.barValues.begin());
    in.graphTitle = record.graphtitle;
    return in;
}
