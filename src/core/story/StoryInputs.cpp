#include "core/story/StoryInputs.h"

#include "core/document/ProjectRecord.h"

#include <algorithm>

void StoryInputs::takeRecordFields(const ProjectRecord &record)
{
    for (int list = 0; list < listCount; ++list) {
        itemCounts[list] = record.itemcount[list];
        itemNames[list] = record.itemname[list];
    }
    legendNames = record.legendlabel;
    std::copy(record.barheight.begin(), record.barheight.end(), barValues.begin());
    graphTitle = record.graphtitle;
}
