#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The two-byte file "color.dat" that remembers whether the section boxes are coloured.
namespace ColorFile {

// No value when the file is missing, unreadable or shorter than two bytes.
std::optional<std::int16_t> read(const std::string &path);
// Writes the first two bytes; a longer file keeps the rest. False when it cannot be written.
bool write(const std::string &path, std::int16_t value);

} // namespace ColorFile
