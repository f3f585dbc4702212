#include "core/colours/ColorFile.h"
#include "core/colours/Palette.h"
#include "fakes/NamedPipe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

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
        // Clears what an aborted run may have left, as the tests count on a missing file.
        std::filesystem::remove(path);
    }
    // Removes a symbolic link itself and not its target, so the device test leaves /dev/zero
    // alone.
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
    // Only the first two bytes are replaced; opening the file with truncation would lose "cdef".
    EXPECT_EQ(contents(path), std::string("\0\0cdef", 6));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "x";
    EXPECT_FALSE(ColorFile::read(path));
}

TEST_F(ColorFileTest, PipeCountsAsMissingAndIsNeverWrittenTo)
{
    NamedPipe pipe(path);
    ASSERT_TRUE(pipe.made());
    // A plain blocking open of a pipe waits for the other end, so a read that tried it would hang
    // here.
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

struct LinkCase
{
    const char *name;
    // The end of the name the link points at, beside the colour file; made first when it is a file.
    const char *target;
    bool targetIsFile;
    // Owned by someone else (root only can make such a file).
    bool othersFile;
    // Whether the target is written through the link, else the link is replaced.
    bool followed;
};

void PrintTo(const LinkCase &test, std::ostream *out)
{
    *out << test.name;
}

class ColorFileLink : public ColorFileTest, public ::testing::WithParamInterface<LinkCase>
{
protected:
    // The case's name has no slash, unlike the test's.
    void SetUp() override
    {
        path = (std::filesystem::temp_directory_path() /
                ("color-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-link-" +
                 GetParam().name + ".dat"))
                   .string();
        std::filesystem::remove(path);
    }
};

// A link to a file of the user's is a dotfile setup and is written through; any other link gives
// way to a file of the program's own, and whatever it pointed at is left alone.
TEST_P(ColorFileLink, IsFollowedOnlyToAFileOfTheUsers)
{
    const std::string target = path + GetParam().target;
    std::filesystem::remove(target);
    if (GetParam().targetIsFile)
        std::ofstream(target, std::ios::binary) << "abcd";
    if (GetParam().othersFile && (::geteuid() != 0 || ::chown(target.c_str(), 65534, 65534) != 0))
        GTEST_SKIP() << "only root can give a file to another user";
    std::filesystem::create_symlink(std::filesystem::path(target).filename(), path);
    ASSERT_TRUE(ColorFile::write(path, 1));
    EXPECT_EQ(std::filesystem::is_symlink(path), GetParam().followed);
    EXPECT_EQ(contents(path), GetParam().followed ? std::string("\x01\x00"
                                                                "cd",
                                                                4)
                                                  : std::string("\x01\x00", 2));
    if (GetParam().targetIsFile && !GetParam().followed) {
        EXPECT_EQ(contents(target), "abcd");
    }
    if (!GetParam().targetIsFile) {
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target)));
    }
    std::filesystem::remove(target);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColorFileLink,
                         ::testing::ValuesIn(std::vector<LinkCase>{
                             {"ToAFileOfTheUsers", ".real", true, false, true},
                             {"ToAFileOfAnotherUser", ".others", true, true, false},
                             {"Dangling", ".nowhere", false, false, false},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

// A link to itself, as the kernel sees a loop: replaced, never followed for ever.
TEST_F(ColorFileTest, ALoopOfLinksIsReplaced)
{
    std::filesystem::create_symlink(std::filesystem::path(path).filename(), path);
    ASSERT_TRUE(ColorFile::write(path, 1));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(contents(path), std::string("\x01\x00", 2));
}

TEST(Palette, ColoursAndTheirText)
{
    EXPECT_EQ(Palette::rgb(4), (Palette::Rgb{128, 0, 0}));
    EXPECT_EQ(Palette::rgb(15), (Palette::Rgb{255, 255, 255}));
    // Numbers outside 0 to 15 fall back to 15, on both sides.
    EXPECT_EQ(Palette::rgb(-3), Palette::rgb(15));
    EXPECT_EQ(Palette::rgb(16), Palette::rgb(15));
    for (int dark : {1, 2, 4, 5, 6})
        EXPECT_EQ(Palette::textColourOn(dark), 15) << dark;
    for (int light : {0, 3, 7, 8, 9, 14, 15})
        EXPECT_EQ(Palette::textColourOn(light), 0) << light;
}

} // namespace
