#pragma once

#include <string>
#include <vector>

// The files opened during this run, in the order they were first opened.
class History
{
public:
    static constexpr int limit = 50;

    // An entry already present is neither moved nor repeated; a full history takes no more.
    void add(const std::string &fileName);
    const std::vector<std::string> &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }

private:
    std::vector<std::string> m_entries;
};
