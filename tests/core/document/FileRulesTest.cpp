/*
 * Checks the rules a project file meets on its way in: its name, its size and leading bytes, the
 * text of its fields and the name restored after a recovery. All of them are pure functions on
 * strings or bytes, so no file is touched. Most are driven by tables whose rows sit right at a
 * limit, with the last accepted input next to the first refused one. The name rules and the
 * recovery rule share their view of malformed UTF-8.
 */
#include "core/document/FieldText.h"
#include "core/document/FileCheck.h"
#include "core/document/FileNames.h"
#include "core/document/RecoveryName.h"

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

// The dot is not part of the rule: "plankov" and even "kov" pass. Case is ignored, and a name
// under three characters fails.
TEST_P(ExtensionTest, LastThreeCharactersDecide)
{
    EXPECT_EQ(FileNames::hasProjectExtension(GetParam().name), GetParam().passes) << GetParam().name;
}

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
                         [](const auto &test) { return "name" + std::to_string(test.index); });

// Both kinds of slash separate, and a name without either comes back whole.
TEST(FileNames, ShortNameFollowsLastSeparator)
{
    EXPECT_EQ(FileNames::shortName("C:\\WORK\\PLAN.KOV"), "PLAN.KOV");
    EXPECT_EQ(FileNames::shortName("/home/ann/plans/PLAN.kov"), "PLAN.kov");
    EXPECT_EQ(FileNames::shortName("-Untitled-"), "-Untitled-");
}

TEST(FileNames, WildcardsInTheLastPartMakeAPattern)
{
    EXPECT_TRUE(FileNames::isNamePattern("*.kov"));
    EXPECT_TRUE(FileNames::isNamePattern("/home/ann/plan?.kov"));
    EXPECT_TRUE(FileNames::isNamePattern("/home/ann/*"));
    EXPECT_FALSE(FileNames::isNamePattern("/home/ann/plan.kov"));
    // A folder may be called anything; only the name being chosen filters.
    EXPECT_FALSE(FileNames::isNamePattern("/home/a*n/plan.kov"));
}

struct Utf8Case
{
    const char *name;
    std::string bytes;
    bool valid;
};

class Utf8NameTest : public ::testing::TestWithParam<Utf8Case>
{
};

TEST_P(Utf8NameTest, OnlyWellFormedUtf8IsANameTheWindowsCanHold)
{
    EXPECT_EQ(FileNames::isValidUtf8(GetParam().bytes), GetParam().valid);
}

// The accepted limits are U+07FF, U+FFFF and U+10FFFF, the last characters of two, three and four
// bytes. C0 AF and E0 80 AF both spell a slash, 2F, in more bytes than it needs; accepting them
// would give one character several spellings. ED A0 80 would be the surrogate U+D800, and F4 90 80
// 80 would be U+110000, one past the end. A character cut off at the end of the name is refused
// too.
INSTANTIATE_TEST_SUITE_P(Names, Utf8NameTest,
                         ::testing::ValuesIn(std::vector<Utf8Case>{
                             {"Empty", "", true},
                             {"Ascii", "/home/ann/plan.kov", true},
                             {"TwoThreeAndFourBytes", "/\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80.kov",
                              true},
                             {"LastCharacters", "\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", true},
                             {"ByteOrderMarkBytes", "/tmp/\xFF\xFE.kov", false},
                             {"Latin1", "/tmp/\xE9t\xE9.kov", false},
                             {"LoneContinuation", "\x80", false},
                             {"CutShort", "plan\xE2\x82", false},
                             {"OverlongSlash", "\xC0\xAF", false},
                             {"OverlongThreeBytes", "\xE0\x80\xAF", false},
                             {"Surrogate", "\xED\xA0\x80", false},
                             {"PastTheLastCharacter", "\xF4\x90\x80\x80", false},
                             {"FiveBytes", "\xF8\x88\x80\x80\x80", false},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

// 29370 bytes is the least that passes, and a longer file passes too. The size has to be judged
// before the bytes are looked at, because sizes 0 and -1 come with a null pointer. The two
// messages differ only in the capital F, so the case-sensitive comparison is what tells the
// refusals apart.
TEST(FileCheck, RefusalsAndTheirMessages)
{
    const unsigned char right[] = {0xF0, 0x12};
    const unsigned char swapped[] = {0x12, 0xF0};
    EXPECT_EQ(checkProjectFile(29370, right), FileCheck::Accepted);
    EXPECT_EQ(checkProjectFile(40000, right), FileCheck::Accepted);
    EXPECT_EQ(checkProjectFile(29369, right), FileCheck::InvalidFormat);
    EXPECT_EQ(checkProjectFile(0, nullptr), FileCheck::InvalidFormat);
    EXPECT_EQ(checkProjectFile(-1, nullptr), FileCheck::InvalidFormat);
    EXPECT_EQ(checkProjectFile(29370, swapped), FileCheck::InvalidMark);
    EXPECT_STREQ(fileCheckMessage(FileCheck::InvalidFormat), "Invalid file format");
    EXPECT_STREQ(fileCheckMessage(FileCheck::InvalidMark), "Invalid File format");
}

TEST(FieldText, TrimmingAndAmpersands)
{
    EXPECT_EQ(FieldText::trimTrailingBlanks("  a b  "), "  a b");
    EXPECT_EQ(FieldText::trimTrailingBlanks("   "), "");
    // Trimming stops at the line break; only blanks go, not white space in general.
    EXPECT_EQ(FieldText::trimTrailingBlanks("line\r\n  "), "line\r\n");
    EXPECT_EQ(FieldText::trimBlanks("  a b  "), "a b");
    EXPECT_EQ(FieldText::removeAmpersands("P&laces:"), "Places:");
    // A doubled ampersand is no escape for a single one: both go.
    EXPECT_EQ(FieldText::removeAmpersands("R&&D"), "RD");
    EXPECT_TRUE(FieldText::isBlank("   "));
    EXPECT_FALSE(FieldText::isBlank(" x "));
}

struct RecoveryNameCase
{
    std::string stored;
    std::string restored;
};

class RecoveryNameTest : public ::testing::TestWithParam<RecoveryNameCase>
{
};

// A stored name comes back byte for byte or is replaced as a whole by "-Untitled-"; it is never
// repaired or shortened.
TEST_P(RecoveryNameTest, OnlyANameAFileCanCarryIsRestored)
{
    EXPECT_EQ(RecoveryName::fromFile(GetParam().stored), GetParam().restored);
}

using namespace std::string_literals;

// The leading slash counts toward the length: with longestName - 1 letters the name is exactly at
// the limit, with one more it is over. The row with \0 needs the s suffix, or the literal would
// end at ".bashrc" and be an acceptable name. File calls that take C strings would stop at the
// same place and write to that other file.
INSTANTIATE_TEST_SUITE_P(
    Names, RecoveryNameTest,
    ::testing::ValuesIn(std::vector<RecoveryNameCase>{
        {"/home/ann/plan.kov", "/home/ann/plan.kov"},
        {"-Untitled-", "-Untitled-"},
        // Any name Open took stays: a relative one, one without the extension, blanks and breaks.
        {"plans/Bridge.KOV", "plans/Bridge.KOV"},
        {"/home/ann/plan.bak", "/home/ann/plan.bak"},
        {" /tmp/a\nb.kov ", " /tmp/a\nb.kov "},
        {"/home/\xC3\xA9t\xC3\xA9/\xF0\x9F\x93\x9D.kov", "/home/\xC3\xA9t\xC3\xA9/\xF0\x9F\x93\x9D.kov"},
        {"/" + std::string(RecoveryName::longestName - 1, 'a'),
         "/" + std::string(RecoveryName::longestName - 1, 'a')},
        // A name Save could not write to, or would write somewhere else.
        {"", "-Untitled-"},
        {"/home/ann/.bashrc\0.kov"s, "-Untitled-"},
        {"/" + std::string(RecoveryName::longestName, 'a'), "-Untitled-"},
        {"/tmp/\xFF\xFE.kov", "-Untitled-"},
        {"/tmp/\xC3.kov", "-Untitled-"},
        {"/tmp/\xC0\xAF.kov", "-Untitled-"},         // an overlong "/"
        {"/tmp/\xED\xA0\x80.kov", "-Untitled-"},     // a surrogate
        {"/tmp/\xF4\x90\x80\x80.kov", "-Untitled-"}, // beyond U+10FFFF
        {"/tmp/plan.kov\xE2\x82", "-Untitled-"},     // cut in a character
    }),
    [](const auto &test) { return "name" + std::to_string(test.index); });

} // namespace
