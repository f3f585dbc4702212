/*
 * Maps section numbers to their keys and back, and rounds the mean of eight confidences.
 */
#include "core/sections/Sections.h"

#include <array>
#include <cmath>

namespace Sections {

namespace {
const std::array<const char *, count> keys = {"one", "two", "three", "four", "five", "six", "seven", "eight"};
}

std::string key(int section)
{
    // Section 0 becomes a huge unsigned index, so at throws for it just as for 9.
    return keys.at(section - 1);
}

int fromKey(const std::string &key)
{
    for (int section = 1; section <= count; ++section)
        if (key == keys[section - 1])
            return section;
    return 0;
}

int overallConfidence(int confidenceSum)
{
    // Eighths are exact in binary, so this is the true half-to-even rounding.
    const double average = confidenceSum / 8.0;
    const double lower = std::floor(average);
    const double fraction = average - lower;
    // A sum of 28 gives 3.5, and the odd 3 goes up to 4; 36 gives 4.5 and stays at the even 4.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        return int(lower) + 1;
    return int(lower);
}

} // namespace Sections
