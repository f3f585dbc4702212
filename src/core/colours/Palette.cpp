/*
 * Maps a colour number to its RGB value and to black or white for text, passing it through
 * validColour first so that the table is never indexed outside 0..15.
 */
#include "core/colours/Palette.h"

#include <array>

namespace Palette {

namespace {
constexpr std::array<Rgb, 16> colours = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};
}

int validColour(int number)
{
    return number >= 0 && number <= 15 ? number : white;
}

Rgb rgb(int number)
{
    return colours[validColour(number)];
}

int textColourOn(int number)
{
    // Number 20 counts as 15 here and so gets black text.
    switch (validColour(number)) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
        return white;
    default:
        return black;
    }
}

} // namespace Palette
