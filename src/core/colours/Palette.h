#pragma once

#include <cstdint>

// The sixteen colours a colour number names.
namespace Palette {

struct Rgb
{
    int red, green, blue;
    bool operator==(const Rgb &other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

inline constexpr int white = 15;
inline constexpr int black = 0;

// A number a file brought in from outside 0..15 counts as white.
int validColour(int number);
Rgb rgb(int number);
// Text on the dark colours 1, 2, 4, 5 and 6 is white, on every other colour black.
int textColourOn(int number);

} // namespace Palette
