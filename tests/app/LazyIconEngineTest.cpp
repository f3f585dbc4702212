#include "app/LazyIconEngine.h"

#include <QIcon>

#include <gtest/gtest.h>

namespace {

QIcon programIcon(const QString &missingFile = QString())
{
    std::vector<LazyIconEngine::Picture> pictures = {
        {QSize(256, 256), QStringLiteral(":/icons/org.tallowby.Tallowby-256.png")},
        {QSize(48, 48), QStringLiteral(":/icons/org.tallowby.Tallowby-48.png")}};
    if (!missingFile.isEmpty())
        pictures.push_back({QSize(64, 64), missingFile});
    return QIcon(new LazyIconEngine(std::move(pictures)));
}

} // namespace

// The sizes are known without reading a file, so a file that is not there shows only when its
// picture is drawn.
TEST(LazyIconEngine, KnowsItsSizesWithoutReadingAFile)
{
    const QIcon icon = programIcon(QStringLiteral(":/icons/not-there.png"));
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(48, 48), QSize(64, 64), QSize(256, 256)}));
    EXPECT_TRUE(icon.pixmap(QSize(64, 64)).isNull());
    EXPECT_FALSE(icon.pixmap(QSize(48, 48)).isNull());
}

struct IconSizeCase {
    QSize asked;
    QSize given;
};

class LazyIconEngineSizes : public ::testing::TestWithParam<IconSizeCase>
{
};

// Each size comes from the smallest picture that covers it, scaled down; beyond the largest, the
// largest as it is.
TEST_P(LazyIconEngineSizes, DrawsTheBestPictureForTheSize)
{
    const QIcon icon = programIcon();
    const QPixmap pixmap = icon.pixmap(GetParam().asked);
    EXPECT_EQ(pixmap.size(), GetParam().given);
    EXPECT_EQ(icon.actualSize(GetParam().asked), GetParam().given);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LazyIconEngineSizes,
                         ::testing::Values(IconSizeCase{QSize(16, 16), QSize(16, 16)},
                                           IconSizeCase{QSize(48, 48), QSize(48, 48)},
                                           IconSizeCase{QSize(64, 64), QSize(64, 64)},
                                           IconSizeCase{QSize(256, 256), QSize(256, 256)},
                                           IconSizeCase{QSize(512, 512), QSize(256, 256)},
                                           IconSizeCase{QSize(100, 50), QSize(50, 50)}));
