/*
 * Keeps the newest steps, each marked with its action's number, and joins them oldest first, one
 * per line.
 */
#include "session/ActionLog.h"

void ActionLog::add(const std::string &step)
{
    m_steps.push_back('#' + std::to_string(m_action) + ' ' + step);
    if (m_steps.size() > kept)
        m_steps.pop_front();
}

std::string ActionLog::recent() const
{
    std::string text;
    for (const std::string &step : m_steps)
        text += step + '\n';
    return text;
}
