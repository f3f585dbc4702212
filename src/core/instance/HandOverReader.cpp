/*
 * Gathers pieces up to the first NUL, then lets HandOverMessage::parse decide between Complete and
 * Refused.
 */
#include "core/instance/HandOverReader.h"

#include <algorithm>

HandOverReader::State HandOverReader::take(const char *bytes, std::size_t count)
{
    if (m_state != State::Waiting)
        return m_state;
    const char *end = std::find(bytes, bytes + count, HandOverMessage::end);
    const auto taken = static_cast<std::size_t>(end - bytes);
    // Checked before appending, so m_received never outgrows longestMessage; exactly 65536 bytes
    // before the NUL still pass.
    if (m_received.size() + taken > longestMessage) {
        m_received.clear();
        return m_state = State::Refused;
    }
    m_received.append(bytes, taken);
    if (end == bytes + count)
        return m_state;
    m_message = HandOverMessage::parse(m_received);
    m_received.clear();
    return m_state = m_message ? State::Complete : State::Refused;
}
