/*
 * Renders one scroll bar twice, through a BandedScrollBarStyle made around Fusion and through
 * plain Fusion, and demands equal images. Each BarCase goes through painted() once per style with
 * the same range, page step and background, so a difference can come only from the style.
 */
#include "gui/app/BandedScrollBarStyle.h"
#include "CaseName.h"

#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct BarCase
{
    const char *name;
    Qt::Orientation orientation;
    QSize size;
    int value;
};

// The widget is never shown: render() draws it straight into the image. setStyle() takes no
// ownership, so the style has to outlive the call.
QImage painted(QStyle &style, const BarCase &bar)
{
    QScrollBar scrollBar(bar.orientation);
    scrollBar.setStyle(&style);
    scrollBar.setRange(0, 100);
    scrollBar.setPageStep(10);
    scrollBar.setValue(bar.value);
    scrollBar.resize(bar.size);
    QImage image(bar.size, QImage::Format_ARGB32_Premultiplied);
    // Over the window behind it, as on the screen.
    image.fill(QColor(0xd4, 0xd0, 0xc8));
    scrollBar.render(&image);
    return image;
}

class BandedScrollBarStyleTest : public ::testing::TestWithParam<BarCase>
{
};

} // namespace

// Painted band by band, a scroll bar is the base style's to the last pixel, however long it is
// and wherever its slider stands.
TEST_P(BandedScrollBarStyleTest, PaintsEveryPixelAsTheBaseStyle)
{
    // The factory hands over ownership, hence the unique_ptr.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    BandedScrollBarStyle banded(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage expected = painted(*fusion, GetParam());
    const QImage actual = painted(banded, GetParam());
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_TRUE(actual == expected);
}

// The bars run from 39 to 1451 pixels long and 14 to 97 thick, with the slider at both ends and
// between.
INSTANTIATE_TEST_SUITE_P(
    Bars, BandedScrollBarStyleTest,
    ::testing::Values(BarCase{"VerticalAtTheStart", Qt::Vertical, {14, 468}, 0},
                      BarCase{"LongVerticalInTheMiddle", Qt::Vertical, {14, 901}, 47},
                      BarCase{"ShortVerticalAtTheEnd", Qt::Vertical, {21, 39}, 100},
                      BarCase{"LongHorizontalInTheMiddle", Qt::Horizontal, {1451, 14}, 50},
                      BarCase{"HorizontalAtTheEnd", Qt::Horizontal, {411, 38}, 100},
                      BarCase{"ThickHorizontalNearTheStart", Qt::Horizontal, {300, 97}, 3}),
    CaseName());
