/*
 * Steps bar values, finds unused colours and places bars, with results that depend on the
 * arguments alone.
 */
#include "core/graph/GraphRules.h"

#include <algorithm>

namespace GraphRules {

std::int16_t stepUp(std::int16_t value)
{
    if (value >= 100)
        return value;
    // 99 goes to 100, not past it.
    const int from = value == 99 ? 98 : value;
    return static_cast<std::int16_t>(from + 2);
}

std::int16_t stepDown(std::int16_t value)
{
    if (value <= 0)
        return value;
    // 1 goes to 0, not below it.
    const int from = value == 1 ? 2 : value;
    return static_cast<std::int16_t>(from - 2);
}

bool isColourEmpty(const BarValues &values, int colour)
{
    // Colour 1 owns bars 1, 4 and 7.
    for (int bar = colour; bar < barCount; bar += colourCount) {
        if (values[bar] != 0)
            return false;
    }
    return true;
}

BarPlace barPlace(std::int16_t value, int fullHeight, int baseTop)
{
    const int baseLine = baseTop + fullHeight - 1;
    // With height 200 and top 10 the base line is 209: value 50 gives height 100 and top 109,
    // while 200 wants 400 and is cut to 209, top 0. The wide type keeps the product from
    // overflowing.
    const long long wanted = static_cast<long long>(fullHeight) * value / 100;
    const int height = static_cast<int>(std::clamp<long long>(wanted, 0, std::max(baseLine, 0)));
    return {baseLine - height, height};
}

} // namespace GraphRules
