#pragma once

#include <array>
#include <cstdint>

// The projection graph's rules: nine bars in three groups of three, one bar of each colour per
// group; bar k is of colour k mod 3.
namespace GraphRules {

inline constexpr int barCount = 9;
inline constexpr int colourCount = 3;

using BarValues = std::array<std::int16_t, barCount>;

// One click on a bar's up or down arrow. Values move in steps of 2 and never leave 0..100 once
// inside; a value a file brought from outside can only move toward the range.
std::int16_t stepUp(std::int16_t value);
std::int16_t stepDown(std::int16_t value);

// A colour whose three bars are all zero is left out of the graph.
bool isColourEmpty(const BarValues &values, int colour);

struct BarPlace
{
    int top = 0;
    int height = 0;
};

// Where bar of the given value stands: on one base line one unit above the full bar's bottom,
// its height in percent of the full height. Values of any 16-bit size stay between no height
// and reaching the top of the window (coordinate 0).
BarPlace barPlace(std::int16_t value, int fullHeight, int baseTop);

} // namespace GraphRules
