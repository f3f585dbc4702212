#pragma once

#include <optional>
#include <string>
#include <vector>

// Breaks a text into the lines the print-out prints for it, indent included.
namespace PrintWrapper {

// Only this much of a text is ever printed.
inline constexpr std::size_t printedLength = 2000;

// No value when the text is blank within its printed length: then nothing at all is printed
// for it, not even the empty line that closes a block. A text that is only line breaks and
// blanks further on gives no lines but still its closing empty line.
//
// A text with a line longer than 76 characters (its CR LF counted) before its last line break
// is printed flush and 80 wide; any other gets a three-blank indent and 74. A longer rest is
// cut at a carriage return within the width and two, or else at the last blank within 80.
std::optional<std::vector<std::string>> lines(const std::string &text);

} // namespace PrintWrapper
