/*
 * Checks that section numbers and text keys convert both ways, with 0 for an unknown key, and how
 * a confidence sum becomes the number shown.
 */
#include "core/sections/Sections.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(Sections, KeysRoundTrip)
{
    for (int section = 1; section <= Sections::count; ++section)
        EXPECT_EQ(Sections::fromKey(Sections::key(section)), section);
    EXPECT_EQ(Sections::key(3), "three");
    EXPECT_EQ(Sections::fromKey("nine"), 0);
}

TEST(Sections, OverallConfidenceRoundsHalvesToEven)
{
    // The sum is divided by 8: 750 gives 93.75, shown as 94, while 4, 12, 20 and 28 give 0.5, 1.5,
    // 2.5 and 3.5, shown as 0, 2, 2 and 4.
    const std::vector<std::pair<int, int>> sumToShown = {
        {800, 100}, {750, 94}, {4, 0}, {12, 2}, {20, 2}, {28, 4}, {0, 0}, {-800, -100}, {-4, 0}, {-12, -2},
    };
    for (const auto &[sum, shown] : sumToShown)
        EXPECT_EQ(Sections::overallConfidence(sum), shown) << "sum " << sum;
}

} // namespace
