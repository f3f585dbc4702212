#pragma once

#include "core/instance/HandOverMessage.h"

#include <cstddef>
#include <optional>
#include <string>

// Gathers what one connection of the channel sends, in whatever pieces it arrives, until its one
// message is complete. A connection that sends more than any message can hold, or a message
// that is not one, is refused.
class HandOverReader
{
public:
    enum class State { Waiting, Complete, Refused };

    // Far more than the longest path the system takes.
    static constexpr std::size_t longestMessage = std::size_t{64} * 1024;

    // Takes the next bytes; once complete or refused, further bytes change nothing.
    State take(const char *bytes, std::size_t count);

    State state() const { return m_state; }
    // Only when complete.
    const std::optional<HandOverMessage> &message() const { return m_message; }

private:
    std::string m_received;
    State m_state = State::Waiting;
    std::optional<HandOverMessage> m_message;
};
