/*
 * Checks where a window is placed for a screen size, and what a board stroke draws while the
 * pointer is pressed, moved and released and text is typed. Both tests are table-driven: a row
 * holds the input and the expected outcome. A stroke row is a whole script replayed on one
 * BoardStroke, so the outcome of a step rests on the steps before it. After each step both the
 * drawn mark and the text position are compared.
 */
#include "core/board/BoardStroke.h"
#include "core/scaling/WindowPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Stands outside the unnamed namespace because GoogleTest finds a printer by argument-dependent
// lookup, which searches the namespace of BoardPoint. Without it a failed comparison would show
// raw bytes instead of coordinates.
std::ostream &operator<<(std::ostream &out, const BoardPoint &point)
{
    return out << "(" << point.x << ", " << point.y << ")";
}

namespace {

struct PlacementCase
{
    std::string name;
    double width;
    int height;
    WindowPlacement expected;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(PlacementTest, MaximisesOnASmallScreenAndOtherwiseSitsAThousandTwipsIn)
{
    const PlacementCase &c = GetParam();
    const WindowPlacement placement = WindowPlacement::forScreen(c.width, c.height);
    EXPECT_EQ(placement.maximised, c.expected.maximised);
    EXPECT_EQ(placement.leftTwips, c.expected.leftTwips);
    EXPECT_EQ(placement.topTwips, c.expected.topTwips);
}

// Width and height are judged apart: 800 by 480 expects one offset of 1000 and one of 0, and is
// maximised all the same. One short side is enough for that; only 800 by 600 passes on both.
INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
                         ::testing::Values(PlacementCase{"vga", 640, 480, {0, 0, true}},
                                           PlacementCase{"svga", 800, 600, {1000, 1000, false}},
                                           PlacementCase{"wideOnly", 800, 480, {1000, 0, true}},
                                           PlacementCase{"tallOnly", 640, 600, {0, 1000, true}},
                                           PlacementCase{"small", 640, 350, {0, 0, true}}),
                         [](const auto &test) { return test.param.name; });

enum class Action { Press, Move, Release, Type };

struct Step
{
    Action action;
    BoardPoint at;                  // the pointer; for Type, x is the typed text's width
    std::optional<BoardMark> drawn; // what a move draws
    BoardPoint textPosition;        // where typing goes on afterwards
};

struct StrokeCase
{
    std::string name;
    std::vector<Step> steps;
};

class StrokeTest : public ::testing::TestWithParam<StrokeCase>
{
};

TEST_P(StrokeTest, DrawsAndMovesTheTextPositionStepByStep)
{
    BoardStroke stroke;
    int number = 0;
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++number));
        // Stays empty for press, release and typing, so a row that wrongly expects a mark from one
        // of these fails as well.
        std::optional<BoardMark> drawn;
        switch (step.action) {
        case Action::Press:
            stroke.press(step.at);
            break;
        case Action::Move:
            drawn = stroke.move(step.at);
            break;
        case Action::Release:
            stroke.release();
            break;
        case Action::Type:
            stroke.advanceText(step.at.x);
            break;
        }
        // Must be an ASSERT: the lines below dereference step.drawn, which is only known to hold a
        // value once both sides agree.
        ASSERT_EQ(drawn.has_value(), step.drawn.has_value());
        if (drawn) {
            EXPECT_EQ(drawn->dot, step.drawn->dot);
            EXPECT_EQ(drawn->lineFrom, step.drawn->lineFrom);
        }
        EXPECT_EQ(stroke.textPosition(), step.textPosition);
    }
}

BoardMark dotAt(BoardPoint at)
{
    return {at, std::nullopt};
}
// The arguments run in drawing order, but BoardMark takes the end point first and the start of the
// line second.
BoardMark lineTo(BoardPoint from, BoardPoint at)
{
    return {at, from};
}

// A press puts the text position 200 above the pointer, so (300, 900) gives (300, 700), and typing
// 150 wide moves it on to (450, 700). A move in a stroke puts it on the pointer itself. A line
// starts at the previous move's point, except when that point has x 0: the move from (0, 900) to
// (450, 900) still gives a dot, and only the next one a line. After a release, moves leave the
// text position alone until the next press.
INSTANTIATE_TEST_SUITE_P(
    Mouse, StrokeTest,
    ::testing::Values(
        StrokeCase{"typingStartsNearTheTopLeft", {{Action::Type, {90, 0}, std::nullopt, {130, 40}}}},
        StrokeCase{"moveWithoutPressDrawsNothing", {{Action::Move, {300, 300}, std::nullopt, {40, 40}}}},
        StrokeCase{"clickPutsTextAbovePointerAndDrawsNothing",
                   {{Action::Press, {300, 900}, std::nullopt, {300, 700}},
                    {Action::Release, {300, 900}, std::nullopt, {300, 700}},
                    {Action::Type, {150, 0}, std::nullopt, {450, 700}}}},
        StrokeCase{"firstMoveIsADotThenLinesFollow",
                   {{Action::Press, {300, 300}, std::nullopt, {300, 100}},
                    {Action::Move, {450, 300}, dotAt({450, 300}), {450, 300}},
                    {Action::Move, {600, 450}, lineTo({450, 300}, {600, 450}), {600, 450}},
                    {Action::Move, {750, 450}, lineTo({600, 450}, {750, 450}), {750, 450}}}},
        StrokeCase{"dragFromTheLeftColumnDrawsDotsUntilItLeavesIt",
                   {{Action::Press, {0, 600}, std::nullopt, {0, 400}},
                    {Action::Move, {0, 750}, dotAt({0, 750}), {0, 750}},
                    {Action::Move, {0, 900}, dotAt({0, 900}), {0, 900}},
                    {Action::Move, {450, 900}, dotAt({450, 900}), {450, 900}},
                    {Action::Move, {900, 900}, lineTo({450, 900}, {900, 900}), {900, 900}}}},
        StrokeCase{"releaseEndsTheStroke",
                   {{Action::Press, {300, 300}, std::nullopt, {300, 100}},
                    {Action::Move, {450, 300}, dotAt({450, 300}), {450, 300}},
                    {Action::Release, {450, 300}, std::nullopt, {450, 300}},
                    {Action::Move, {600, 600}, std::nullopt, {450, 300}},
                    {Action::Press, {900, 900}, std::nullopt, {900, 700}},
                    {Action::Move, {1050, 900}, dotAt({1050, 900}), {1050, 900}}}}),
    [](const auto &test) { return test.param.name; });

} // namespace
