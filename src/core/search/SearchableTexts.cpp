/*
 * Gathers views of the section texts and the record's item notes in search order, and hands out
 * item counts fit to use as loop limits.
 */
#include "core/search/SearchableTexts.h"

#include "core/document/ShownDocument.h"

#include <algorithm>

SearchableTexts::SearchableTexts(const std::array<std::string, sectionCount> &sectionTexts,
                                 const ProjectRecord &record)
{
    std::copy(sectionTexts.begin(), sectionTexts.end(), sections.begin());
    for (int list = 0; list < ProjectRecord::listCount; ++list) {
        std::copy(record.itemtext[list].begin(), record.itemtext[list].end(), notes[list].begin());
        storedItemCounts[list] = record.itemcount[list];
    }
}

SearchableTexts::SearchableTexts(const ShownDocument &shown, const ProjectRecord &record)
    : SearchableTexts(shown.texts, record)
{
}

int SearchableTexts::itemCount(int list) const
{
    // Lists count from 1, and at throws for a number outside the table; a stored count of -3 comes
    // out as 0.
    return std::clamp(storedItemCounts.at(list - 1), 0, ProjectRecord::itemsPerList);
}
