#pragma once

#include <string>
#include <string_view>

// Letter case of the file's 8-bit (Windows-1252) characters: ASCII and the accented capitals,
// plus the four capitals that sit in the 0x80 block.
namespace EightBitCase {

inline char toLower(char c)
{
    const auto code = static_cast<unsigned char>(c);
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7))
        return static_cast<char>(code + 0x20);
    switch (code) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<char>(code + 0x10);
    case 0x9F:
        return static_cast<char>(0xFF);
    default:
        return c;
    }
}

inline char toUpper(char c)
{
    const auto code = static_cast<unsigned char>(c);
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7))
        return static_cast<char>(code - 0x20);
    switch (code) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
        return static_cast<char>(code - 0x10);
    case 0xFF:
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

std::string lower(std::string_view text);
std::string upper(std::string_view text);

} // namespace EightBitCase
