/*
 * Turns the stored byte pair into a signed number and back, low byte first, and reads an absent
 * number as coloured boxes.
 */
#include "core/colours/ColorFileFormat.h"

namespace ColorFileFormat {

std::optional<std::int16_t> value(std::string_view firstBytes)
{
    if (firstBytes.size() < valueSize)
        return std::nullopt;
    // Taken through unsigned char, so a low byte of 0x80 or more cannot sign-extend over the high
    // one.
    const auto low = static_cast<unsigned char>(firstBytes[0]);
    const auto high = static_cast<unsigned char>(firstBytes[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

std::array<char, valueSize> bytesOf(std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

bool boxesColoured(std::optional<std::int16_t> stored)
{
    return stored != std::optional<std::int16_t>(0);
}

} // namespace ColorFileFormat
