#include "core/colours/ColorFile.h"
#include "core/colours/Palette.h"
#include "fakes/NamedPipe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string contents(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class ColorFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = (std::filesystem::temp_directory_path() /
                ("color-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dat"))
                   .string();
        std::filesystem::remove(path);
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::string path;
};

TEST_F(ColorFileTest, NewFileIsExactlyTwoBytes)
{
    EXPECT_FALSE(ColorFile::read(path));
    ASSERT_TRUE(ColorFile::write(path, 1));
    EXPECT_EQ(contents(path), std::string("\x01\x00", 2));
    ASSERT_TRUE(ColorFile::write(path, 0));
    EXPECT_EQ(ColorFile::read(path), 0);
}

TEST_F(ColorFileTest, LongerFileKeepsItsTailAndShortFileIsIgnored)
{
    std::ofstream(path, std::ios::binary) << "abcdef";
    ASSERT_TRUE(ColorFile::write(path, 0));
    EXPECT_EQ(contents(path), std::string("\0\0cdef", 6));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "x";
    EXPECT_FALSE(ColorFile::read(path));
}

TEST_F(ColorFileTest, PipeCountsAsMissingAndIsNeverWrittenTo)
{
    NamedPipe pipe(path);
    ASSERT_TRUE(pipe.made());
    EXPECT_FALSE(ColorFile::read(path));
    EXPECT_FALSE(ColorFile::write(path, 0));
    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

// A link to a device is no dotfile setup: the device is never read or written, and the link gives
// way to a file of the program's own.
TEST_F(ColorFileTest, DeviceCountsAsMissingAndALinkToItIsReplaced)
{
    // /dev/zero would read as 0, which turns the section colours off.
    std::filesystem::create_symlink("/dev/zero", path);
    EXPECT_FALSE(ColorFile::read(path));
    EXPECT_TRUE(ColorFile::write(path, 0));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/zero"));
    EXPECT_EQ(ColorFile::read(path), 0);
}

TEST(Palette, ColoursAndTheirText)
{
    EXPECT_EQ(Palette::rgb(4), (Palette::Rgb{128, 0, 0}));
    EXPECT_EQ(Palette::rgb(15), (Palette::Rgb{255, 255, 255}));
    EXPECT_EQ(Palette::rgb(-3), Palette::rgb(15));
    EXPECT_EQ(Palette::rgb(16), Palette::rgb(15));
    for (int dark : {1, 2, 4, 5, 6})
        EXPECT_EQ(Palette::textColourOn(dark), 15) << dark;
    for (int light : {0, 3, 7, 8, 9, 14, 15})
        EXPECT_EQ(Palette::textColourOn(light), 0) << light;
}

} // namespace
