#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a later start of the program tells the running one: come forward, or come forward and
// open a file. On the channel a message is its text and a NUL, which no file name can hold.
struct HandOverMessage
{
    enum class Kind { Activate, Open };

    Kind kind = Kind::Activate;
    std::string file; // Open only: the full path, in the file system's own bytes

    static constexpr char end = '\0';

    // The bytes sent on the channel, the end included. A file name holding a NUL cannot be sent.
    std::string encode() const;
    // A message's text without its end; nothing for anything else, a relative path included
    // (the running program's working directory is not the sender's).
    static std::optional<HandOverMessage> parse(std::string_view text);

    bool operator==(const HandOverMessage &other) const { return kind == other.kind && file == other.file; }
};
