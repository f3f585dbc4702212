#pragma once

#include <deque>
#include <string>

// The last steps of the session, shown when a check fails, so the failure can be followed by
// hand from the seed.
class ActionLog
{
public:
    void startAction(int number) { m_action = number; }
    void add(const std::string &step);
    std::string recent() const;

private:
    static constexpr std::size_t kept = 120;

    std::deque<std::string> m_steps;
    int m_action = 0;
};
