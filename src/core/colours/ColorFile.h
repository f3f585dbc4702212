#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The two-byte file "color.dat" that remembers whether the section boxes are coloured.
namespace ColorFile {

// No value when the file is missing, unreadable or shorter than two bytes; a pipe or a device at the
// name counts as missing.
std::optional<std::int16_t> read(const std::string &path);
// Writes the first two bytes, synced to the disk; a longer file keeps the rest. A link to a regular
// file of the user is written through, any other link replaced (OwnFileLink). False when it cannot
// be written, and when something other than a regular file or a link is at the name (it is left
// alone).
[[nodiscard]] bool write(const std::string &path, std::int16_t value);

} // namespace ColorFile
