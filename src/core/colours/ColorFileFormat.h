#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// What the colour file's bytes mean, apart from how the file is reached: its first two bytes
// are a 16-bit little-endian value, and only a 0 there switches the section boxes' colours off.
namespace ColorFileFormat {

inline constexpr std::size_t valueSize = 2;

// The value the file's first bytes hold; none when fewer than two could be read.
std::optional<std::int16_t> value(std::string_view firstBytes);
std::array<char, valueSize> bytesOf(std::int16_t value);
// A missing or short file, or any value but 0, leaves the boxes coloured.
bool boxesColoured(std::optional<std::int16_t> stored);

} // namespace ColorFileFormat
