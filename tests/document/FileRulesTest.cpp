/*
 * Checks the rules for project files without touching a disk: which names count as projects, how a
 * path is shortened for display, which size and leading bytes are accepted, and how field text is
 * trimmed. The functions are called directly on literal input.
 */
#include "document/FieldText.h"
#include "document/FileCheck.h"
#include "document/FileNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ExtensionCase
{
    std::string name;
    bool passes;
};

class ExtensionTest : public ::testing::TestWithParam<ExtensionCase>
{
};

TEST_P(ExtensionTest, LastThreeCharactersDecide)
{
    EXPECT_EQ(FileNames::hasProjectExtension(GetParam().name), GetParam().passes) << GetParam().name;
}

// Case is ignored and no dot is needed, so "plankov" and even "kov" pass. Names under three
// characters fail.
INSTANTIATE_TEST_SUITE_P(Names, ExtensionTest,
                         ::testing::ValuesIn(std::vector<ExtensionCase>{
                             {"plan.KoV", true},
                             {"plan.kov.txt", false},
                             {"plankov", true},
                             {"notes.KOV", true},
                             {"kov", true},
                             {"ov", false},
                             {"", false},
                             {"/home/a/plan.kox", false},
                         }),
                         [](const auto &info) { return "name" + std::to_string(info.index); });

// Both kinds of slash separate, and a name without one comes back whole.
TEST(FileNames, ShortNameFollowsLastSeparator)
{
    EXPECT_EQ(FileNames::shortName("C:\\WORK\\PLAN.KOV"), "PLAN.KOV");
    EXPECT_EQ(FileNames::shortName("/home/ann/plans/PLAN.kov"), "PLAN.kov");
    EXPECT_EQ(FileNames::shortName("-Untitled-"), "-Untitled-");
}

TEST(FileCheck, RefusalsAndTheirMessages)
{
    // The order of the two mark bytes matters. Size is judged first: 29369 bytes fail despite the
    // right mark, longer files pass, and the null pointers go with sizes that are refused already.
    const unsigned char right[] = {0xF0, 0x12};
    const unsigned char swapped[] = {0x12, 0xF0};
    EXPECT_EQ(checkProjectFile(29370, right), FileCheck::Accepted);
    EXPECT_EQ(checkProjectFile(40000, right), FileCheck::Accepted);
    EXPECT_EQ(checkProjectFile(29369, right), FileCheck::InvalidFormat);
    EXPECT_EQ(checkProjectFile(0, nullptr), FileCheck::InvalidFormat);
    EXPECT_EQ(checkProjectFile(-1, nullptr), FileCheck::InvalidFormat);
    EXPECT_EQ(checkProjectFile(29370, swapped), FileCheck::InvalidMark);
    // The two messages differ only in the capital F.
    EXPECT_STREQ(fileCheckMessage(FileCheck::InvalidFormat), "Invalid file format");
    EXPECT_STREQ(fileCheckMessage(FileCheck::InvalidMark), "Invalid File format");
}

TEST(FieldText, TrimmingAndAmpersands)
{
    EXPECT_EQ(FieldText::trimTrailingBlanks("  a b  "), "  a b");
    EXPECT_EQ(FieldText::trimTrailingBlanks("   "), "");
    // Only blanks are trimmed; the line end stops the trimming and stays.
    EXPECT_EQ(FieldText::trimTrailingBlanks("line\r\n  "), "line\r\n");
    EXPECT_EQ(FieldText::trimBlanks("  a b  "), "a b");
    EXPECT_EQ(FieldText::removeAmpersands("P&laces:"), "Places:");
    EXPECT_EQ(FieldText::removeAmpersands("R&&D"), "RD");
    EXPECT_TRUE(FieldText::isBlank("   "));
    EXPECT_FALSE(FieldText::isBlank(" x "));
}

} // namespace
