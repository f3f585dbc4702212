/*
 * Names are compared byte for byte, so two spellings of one path take two entries.
 */
#include "core/history/History.h"

#include <algorithm>

void History::add(const std::string &fileName)
{
    if (count() >= limit || std::find(m_entries.begin(), m_entries.end(), fileName) != m_entries.end())
        return;
    m_entries.push_back(fileName);
}
