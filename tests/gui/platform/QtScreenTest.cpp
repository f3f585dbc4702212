#include "gui/platform/QtScreen.h"

#include <gtest/gtest.h>

TEST(QtScreenTest, ReportsUsableMetrics)
{
    QtScreen screen;
    const QSize size = screen.sizeInPixels();
    EXPECT_GT(size.width(), 0);
    EXPECT_GT(size.height(), 0);
    // The offscreen platform is 96 DPI; other platforms only need a sensible value.
    EXPECT_GT(screen.twipsPerPixel(), 0.0);
    EXPECT_LT(screen.twipsPerPixel(), 1440.0);
}
