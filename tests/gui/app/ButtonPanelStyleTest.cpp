#include "gui/app/ButtonPanelStyle.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A button as the given style paints it.
QImage painted(QStyle &style, bool down = false, bool isDefault = false)
{
    QPushButton button(QStringLiteral("People"));
    button.setStyle(&style);
    button.resize(240, 44);
    button.setDown(down);
    button.setDefault(isDefault);
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    button.render(&image);
    return image;
}

QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y);
}

int lightness(QRgb pixel)
{
    return QColor(pixel).lightness();
}

} // namespace

TEST(ButtonPanelStyle, DrawsFusionsPanelInStraightLines)
{
    ButtonPanelStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage plain = painted(style);
    const QRgb outline = QApplication::palette().window().color().darker(140).rgb();
    // Straight outline sides, the corners cut away.
    EXPECT_EQ(at(plain, 120, 0), outline);
    EXPECT_EQ(at(plain, 0, 22), outline);
    EXPECT_EQ(at(plain, 239, 22), outline);
    EXPECT_EQ(at(plain, 120, 43), outline);
    EXPECT_NE(at(plain, 0, 0), outline);
    // Shaded from light at the top to darker at the bottom; pressed, it is flat and darker still.
    EXPECT_GT(lightness(at(plain, 20, 3)), lightness(at(plain, 20, 40)));
    const QImage down = painted(style, true);
    EXPECT_EQ(at(down, 20, 3), at(down, 20, 40));
    EXPECT_LT(lightness(at(down, 20, 20)), lightness(at(plain, 20, 40)));
    // The default button is outlined in the highlight's tone.
    EXPECT_EQ(at(painted(style, false, true), 120, 0),
              QApplication::palette().highlight().color().darker(125).rgb());
}

TEST(ButtonPanelStyle, LeavesAnyOtherStyleAsItIs)
{
    ButtonPanelStyle style(QStyleFactory::create(QStringLiteral("Windows")));
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    EXPECT_EQ(painted(style), painted(*windows));
}
