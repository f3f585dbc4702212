/*
 * Checks the arithmetic behind the bar graph: stepping a value up or down, telling whether a
 * colour has no bars, and placing a bar in the window. Each rule has a table of cases that goes
 * through one parameterised test. The tables include values outside 0 to 100, up to the limits of
 * a 16-bit integer, so the rules must cope with whatever a record holds.
 */
#include "core/graph/GraphRules.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

using GraphRules::BarValues;

constexpr std::int16_t lowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t highest = std::numeric_limits<std::int16_t>::max();

struct StepCase
{
    const char *name;
    std::int16_t from;
    std::int16_t up;
    std::int16_t down;
};

// Lets a failing case print its start value instead of the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const StepCase &step)
{
    return out << step.from;
}

class SpinSteps : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(SpinSteps, MoveByTwoInsideTheRangeAndOnlyTowardItFromOutside)
{
    EXPECT_EQ(GraphRules::stepUp(GetParam().from), GetParam().up);
    EXPECT_EQ(GraphRules::stepDown(GetParam().from), GetParam().down);
}

// Steps stop at the range's edge: 99 goes up to 100 and 1 goes down to 0. A value already outside
// stays put when stepped further away, so 101 up is 101, but moves by two the other way, so 101
// down is 99. The highest value also shows that adding two must not overflow.
INSTANTIATE_TEST_SUITE_P(
    Values, SpinSteps,
    ::testing::Values(StepCase{"Middle", 50, 52, 48}, StepCase{"JustBelowTheTop", 99, 100, 97},
                      StepCase{"TwoBelowTheTop", 98, 100, 96}, StepCase{"Top", 100, 100, 98},
                      StepCase{"One", 1, 3, 0}, StepCase{"Two", 2, 4, 0}, StepCase{"Zero", 0, 2, 0},
                      StepCase{"AboveTheTop", 101, 101, 99}, StepCase{"MinusOne", -1, 1, -1},
                      StepCase{"MinusTwo", -2, 0, -2}, StepCase{"Highest", highest, highest, highest - 2},
                      StepCase{"Lowest", lowest, lowest + 2, lowest}),
    CaseName());

struct EmptyColourCase
{
    const char *name;
    BarValues values;
    // Indexed by colour, not by group.
    std::array<bool, 3> empty;
};

std::ostream &operator<<(std::ostream &out, const EmptyColourCase &bars)
{
    for (std::int16_t value : bars.values)
        out << value << ' ';
    return out;
}

class EmptyColours : public ::testing::TestWithParam<EmptyColourCase>
{
};

TEST_P(EmptyColours, OnlyAColourWithAllThreeBarsAtZero)
{
    for (int colour = 0; colour < GraphRules::colourCount; ++colour)
        EXPECT_EQ(GraphRules::isColourEmpty(GetParam().values, colour), GetParam().empty[colour]) << colour;
}

// The nine values are three groups of three colours, so colour c owns the bars c, c + 3 and c + 6.
// Zeros at 1, 4 and 7 empty the second colour. A negative bar is not zero and keeps its colour, as
// -2 at index 6 does for the first.
INSTANTIATE_TEST_SUITE_P(
    Values, EmptyColours,
    ::testing::Values(
        EmptyColourCase{"NoneEmpty", {100, 100, 100, 100, 100, 100, 100, 100, 100}, {false, false, false}},
        EmptyColourCase{"SecondColourEmpty", {100, 0, 100, 100, 0, 100, 100, 0, 100}, {false, true, false}},
        EmptyColourCase{"AllEmpty", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {true, true, true}},
        // One bar of a colour in another group keeps the colour.
        EmptyColourCase{"LastBarKeepsItsColour", {0, 0, 0, 0, 0, 0, 0, 0, 2}, {true, true, false}},
        EmptyColourCase{"NegativeBarKeepsItsColour", {0, 0, 0, 0, 0, 0, -2, 0, 0}, {false, true, true}}),
    CaseName());

struct PlaceCase
{
    const char *name;
    std::int16_t value;
    GraphRules::BarPlace place;
};

std::ostream &operator<<(std::ostream &out, const PlaceCase &bar)
{
    return out << bar.value;
}

class BarPlaces : public ::testing::TestWithParam<PlaceCase>
{
};

// A full bar 300 high whose design top is 88: the base line is 387.
TEST_P(BarPlaces, StandOnTheBaseLineInsideTheWindow)
{
    const GraphRules::BarPlace place = GraphRules::barPlace(GetParam().value, 300, 88);
    EXPECT_EQ(place.top, GetParam().place.top);
    EXPECT_EQ(place.height, GetParam().place.height);
}

// Height is three pixels per unit here and top is 387 minus the height: 50 gives 150 and 237.
// Negative values give a bar of no height on the base line. 32767 would be 98301 high, so the
// height is cut to 387 and the top stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Values, BarPlaces,
    ::testing::Values(PlaceCase{"Full", 100, {87, 300}}, PlaceCase{"Half", 50, {237, 150}},
                      PlaceCase{"One", 1, {384, 3}}, PlaceCase{"Zero", 0, {387, 0}},
                      PlaceCase{"AboveFull", 120, {27, 360}}, PlaceCase{"Negative", -5, {387, 0}},
                      PlaceCase{"Highest", highest, {0, 387}}, PlaceCase{"Lowest", lowest, {387, 0}}),
    CaseName());

} // namespace
