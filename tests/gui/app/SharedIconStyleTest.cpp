/*
 * Asks the style for the same arrow in both layout directions and compares cache keys to see
 * whether an icon is reused, and pixels to see whether it matches plain Fusion.
 */
#include "gui/app/SharedIconStyle.h"

#include <QGuiApplication>
#include <QImage>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage picture(const QIcon &icon)
{
    return icon.pixmap(16).toImage();
}

// The menu bar's overflow arrow, which points the other way in a right-to-left window.
TEST(SharedIconStyleTest, HandsOutOneIconForEachDirectionAsTheBaseStyleDraws)
{
    constexpr QStyle::StandardPixmap arrow = QStyle::SP_ToolBarHorizontalExtensionButton;
    SharedIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));

    const QIcon leftToRight = style.standardIcon(arrow);
    EXPECT_EQ(style.standardIcon(arrow).cacheKey(), leftToRight.cacheKey());
    EXPECT_EQ(picture(leftToRight), picture(fusion->standardIcon(arrow)));

    // The direction belongs to the whole application, so it is put back before later tests run;
    // the reference picture has to be taken in between.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QIcon rightToLeft = style.standardIcon(arrow);
    const QImage mirrored = picture(fusion->standardIcon(arrow));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Were both arrows alike, the next check would prove nothing.
    EXPECT_NE(mirrored, picture(leftToRight));
    EXPECT_EQ(picture(rightToLeft), mirrored);
    EXPECT_EQ(style.standardIcon(arrow).cacheKey(), leftToRight.cacheKey());
}

} // namespace
