/*
 * Feeds PrintWrapper::lines with texts and compares the result with the exact lines a page should
 * carry. The small builders make texts of known length, so the expected lines can be cut out by
 * position. A case expects lines behind a three-blank indent, flush lines, an empty list or no
 * value at all. Its name becomes part of the test's name through the generator at the end.
 */
#include "core/printing/PrintWrapper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string crlf = "\r\n";
const std::string indent = "   ";

// count words of `letters` letters each, one blank apart.
std::string words(int count, int letters)
{
    std::string text;
    // A new letter per word makes a line cut at the wrong word show up in the comparison: words(3,
    // 2) gives "aa bb cc". The letters start again after 26 words.
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + std::string(letters, 'a' + i % 26);
    return text;
}

std::string run(int length, char c = 'x')
{
    return std::string(length, c);
}

std::vector<std::string> indented(const std::vector<std::string> &lines)
{
    std::vector<std::string> out;
    for (const std::string &line : lines)
        out.push_back(indent + line);
    return out;
}

struct WrapCase
{
    const char *name;
    std::string text;
    // std::nullopt and an empty list are different results: four blanks give no value, while two
    // line breaks give a list without lines.
    std::optional<std::vector<std::string>> lines;
};

class PrintWrapperTest : public ::testing::TestWithParam<WrapCase>
{
};

TEST_P(PrintWrapperTest, BreaksTheTextIntoPrintedLines)
{
    EXPECT_EQ(PrintWrapper::lines(GetParam().text), GetParam().lines);
}

// 33 words of five letters and a short last one: exactly 200 characters.
const std::string paragraph200 = words(33, 5) + " zz";
// A first line of 90 characters: thirteen words fit within 80.
const std::string line90 = words(15, 5) + "x";

// Thirteen words of five letters with their twelve blanks take 77 characters, and a fourteenth
// would need 83. The blank at index 77 is dropped, so the next line starts at 78, and after
// another 77 characters and a blank the last starts at 156. A line break counts towards the flush
// limit: 74 letters and two break characters make 76 and stay indented, while 75 letters make 77
// and turn the whole text flush.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintWrapperTest,
    ::testing::ValuesIn(std::vector<WrapCase>{
        {"ShortTextIsIndented", "Sell ice", indented({"Sell ice"})},
        // Only a damaged file has a carriage return without its line feed; nothing behind it is lost.
        {"LoneCarriageReturnEndsALineAndKeepsTheNext", "a\rbc", indented({"a", "bc"})},
        {"ParagraphOf200BreaksAtTheLastBlankWithin80", paragraph200,
         indented({words(13, 5), paragraph200.substr(78, 77), paragraph200.substr(156)})},
        {"BlankAsThe80thCharacterEndsTheLine", words(40, 4),
         indented({words(16, 4), words(40, 4).substr(80, 79), words(40, 4).substr(160)})},
        {"RunWithoutBlanksIsCutAfter80", run(100), indented({run(80), run(20)})},
        {"RestUpTo80IsPrintedWholeWhenIndented", words(16, 4), indented({words(16, 4)})},
        {"IndentedRestOf81IsCut", run(81), indented({run(80), run(1)})},
        {"FirstLineOf90IsPrintedFlush", line90 + crlf + "second line",
         std::vector<std::string>{words(13, 5), line90.substr(78), "second line"}},
        {"FlushRestOf81IsPrintedWhole", line90 + crlf + run(81, 'b'),
         std::vector<std::string>{words(13, 5), line90.substr(78), run(81, 'b')}},
        {"LineOf76WithItsBreakStaysIndented", run(74) + crlf + "x", indented({run(74), "x"})},
        {"LineOf77WithItsBreakGoesFlush", run(75) + crlf + "x", std::vector<std::string>{run(75), "x"}},
        {"LongLastLineKeepsTheIndent", "short" + crlf + paragraph200,
         indented({"short", words(13, 5), paragraph200.substr(78, 77), paragraph200.substr(156)})},
        {"EveryLineOfAShortTextIsItsOwn", "one" + crlf + "two", indented({"one", "two"})},
        {"EmptyLineInsideIsKept", "one" + crlf + crlf + "two", indented({"one", "", "two"})},
        {"TrailingBlanksOfALineGo", "one   " + crlf + "two", indented({"one", "two"})},
        {"LeadingBlanksStay", "  one", indented({"  one"})},
        {"TabIsEightBlanks", "a\tb", indented({"a        b"})},
        {"FormFeedIsABlank", "a\fb\f", indented({"a b"})},
        {"TrailingLineBreaksGo", "one" + crlf + crlf + "  ", indented({"one"})},
        {"OnlyThe2000thAndEarlierArePrinted", run(2000) + "zzz",
         indented(std::vector<std::string>(25, run(80)))},
        {"OnlyLineBreaksGiveNoLines", crlf + crlf, std::vector<std::string>{}},
        {"OnlyATabGivesNoLines", "\t", std::vector<std::string>{}},
        {"BlankTextPrintsNothing", "    ", std::nullopt},
        {"EmptyTextPrintsNothing", "", std::nullopt},
        {"BlankWithinThePrintedLengthPrintsNothing", run(2000, ' ') + "late", std::nullopt},
    }),
    [](const auto &test) { return std::string(test.param.name); });

} // namespace
