/*
 * Checks that the history ignores repeated paths, tells upper from lower case and refuses entries
 * once full.
 */
#include "core/history/History.h"

#include <gtest/gtest.h>

namespace {

TEST(History, KeepsFirstOpeningsOnceAndStopsAtFifty)
{
    History history;
    history.add("/a/plan.kov");
    history.add("/a/other.kov");
    history.add("/a/plan.kov");
    history.add("/a/PLAN.kov");
    EXPECT_EQ(history.entries(), (std::vector<std::string>{"/a/plan.kov", "/a/other.kov", "/a/PLAN.kov"}));
    for (int i = 0; i < 60; ++i)
        history.add("/b/" + std::to_string(i) + ".kov");
    EXPECT_EQ(history.count(), 50);
    // Three entries were there, so 0 to 46 fill the remaining 47 places.
    EXPECT_EQ(history.entries().back(), "/b/46.kov");
}

} // namespace
