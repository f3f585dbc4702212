/*
 * Scales one design rectangle and a font size of 12 for several screens and compares the results.
 * The design belongs to a screen of 640 by 480, so 800 by 600 multiplies by 1.25 in both
 * directions. The kind and ignoreSize then decide whether width and height follow.
 */
#include "core/scaling/WindowScaling.h"

#include <gtest/gtest.h>

namespace {

struct ScalingCase
{
    const char *name;
    double width;
    int height;
    ScaledKind kind;
    bool ignoreSize;
    DesignRect expected;
    double font;
};

class WindowScalingTest : public ::testing::TestWithParam<ScalingCase>
{
};

const DesignRect company{1200, 720, 4935, 375};

TEST_P(WindowScalingTest, ScalesFromTheDesign)
{
    const auto &c = GetParam();
    const WindowScaling scaling(c.width, c.height);
    const DesignRect r = scaling.scale(company, c.kind, c.ignoreSize);
    EXPECT_DOUBLE_EQ(r.left, c.expected.left);
    EXPECT_DOUBLE_EQ(r.top, c.expected.top);
    EXPECT_DOUBLE_EQ(r.width, c.expected.width);
    EXPECT_DOUBLE_EQ(r.height, c.expected.height);
    EXPECT_DOUBLE_EQ(scaling.scaleFont(12, true), c.font);
    EXPECT_DOUBLE_EQ(scaling.scaleFont(12, false), 12);
}

// The font grows here where both directions do: 800 by 480 widens the rectangle but leaves 12 at
// 12. A height of 350 shrinks nothing. A Line scales its width and height even with ignoreSize
// set.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowScalingTest,
    ::testing::ValuesIn(std::vector<ScalingCase>{
        {"s800x600", 800, 600, ScaledKind::Control, false, {1500, 900, 6168.75, 468.75}, 15},
        {"s800x480", 800, 480, ScaledKind::Control, false, {1500, 720, 6168.75, 375}, 12},
        {"s640x600", 640, 600, ScaledKind::Control, false, {1200, 900, 4935, 468.75}, 12},
        {"s640x480", 640, 480, ScaledKind::Control, false, company, 12},
        {"s640x350", 640, 350, ScaledKind::Control, false, company, 12},
        {"comboKeepsHeight", 800, 600, ScaledKind::ComboBox, false, {1500, 900, 6168.75, 375}, 15},
        {"ignoreKeepsSize", 800, 600, ScaledKind::Control, true, {1500, 900, 4935, 375}, 15},
        {"lineScalesBothEnds", 800, 600, ScaledKind::Line, true, {1500, 900, 6168.75, 468.75}, 15},
    }),
    [](const auto &test) { return std::string(test.param.name); });

} // namespace
