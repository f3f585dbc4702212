/*
 * Turns a message into channel bytes and back; parse expects the closing NUL already removed, so
 * encode's output cannot go in unchanged.
 */
#include "core/instance/HandOverMessage.h"

namespace {

constexpr std::string_view activateText = "activate";
constexpr std::string_view openPrefix = "open ";

} // namespace

std::string HandOverMessage::encode() const
{
    std::string bytes = kind == Kind::Open ? std::string(openPrefix) + file : std::string(activateText);
    bytes += end;
    return bytes;
}

std::optional<HandOverMessage> HandOverMessage::parse(std::string_view text)
{
    if (text.find(end) != std::string_view::npos)
        return std::nullopt;
    if (text == activateText)
        return HandOverMessage{};
    // substr stops at the text's end, so a text shorter than the prefix simply compares unequal.
    if (text.substr(0, openPrefix.size()) != openPrefix)
        return std::nullopt;
    const std::string_view file = text.substr(openPrefix.size());
    if (file.empty() || file.front() != '/')
        return std::nullopt;
    return HandOverMessage{Kind::Open, std::string(file)};
}
