/*
 * Checks the text rules behind copy, cut, select all and paste, all of them functions from strings
 * and positions to a new string or a length. Copied text loses its outer blanks and is then
 * wrapped with CR LF pairs, cutting removes a range, and pasting inserts as much as the length
 * limit allows. Positions and lengths outside the text are tested too, since they must be clamped
 * and not fail.
 */
#include "core/clipboard/ClipboardText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string crlf = "\r\n";
// A run without blanks gives the wrapping no natural place to break, so it has to cut at the break
// length itself.
std::string letters(int n)
{
    return std::string(n, 'x');
}

// "word word ..." of exactly n characters, starting with "w".
std::string wordsOfLength(int n)
{
    // A blank goes wherever the index modulo 6 is 5, so five letters alternate with one blank. For
    // 200 characters the last index is 199, and 199 % 6 is 1: the text ends in a letter, not in a
    // blank that wrapping might drop.
    std::string text;
    while (static_cast<int>(text.size()) < n)
        text += text.size() % 6 == 5 ? ' ' : 'w';
    return text;
}

struct WrapCase
{
    const char *name;
    std::string text;
    int breakLength;
    std::string wrapped;
};

class WrapForClipboard : public ::testing::TestWithParam<WrapCase>
{
};

TEST_P(WrapForClipboard, BreaksLongLines)
{
    EXPECT_EQ(ClipboardText::wrapForClipboard(GetParam().text, GetParam().breakLength), GetParam().wrapped);
}

using ClipboardText::copyBreakLength;
using ClipboardText::cutBreakLength;

// A line is cut only beyond 80 characters, but then after at most 75: 80 stay whole, 81 become 75
// and 6, and 155 become 75 and a tail of 80. A blank within the first 75 is preferred as the place
// to break, and the blanks in front of the break go. A blank at index 75 is too late and opens the
// next line. The length is counted up to an existing line break, so 80 letters before a CR stay
// whole and 81 do not.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapForClipboard,
    ::testing::ValuesIn(std::vector<WrapCase>{
        {"RunCopied", letters(100), copyBreakLength, letters(75) + crlf + letters(25)},
        {"RunCut", letters(100), cutBreakLength, letters(74) + crlf + letters(26)},
        {"EightyStayWhole", letters(80), copyBreakLength, letters(80)},
        {"EightyOneAreCut", letters(81), copyBreakLength, letters(75) + crlf + letters(6)},
        {"LongRunLeavesAnEightyCharacterTail", letters(155), copyBreakLength,
         letters(75) + crlf + letters(80)},
        {"AtTheLastBlankAmongTheFirst75", letters(70) + " " + letters(3) + " " + letters(20), copyBreakLength,
         letters(70) + " " + letters(3) + crlf + letters(20)},
        {"BlankJustBehindTheFirst75DoesNotCount", letters(75) + " " + letters(10), copyBreakLength,
         letters(75) + crlf + " " + letters(10)},
        {"TrailingBlanksOfACutLineGo", letters(60) + "     " + letters(30), copyBreakLength,
         letters(60) + crlf + letters(30)},
        {"KeptLineBreak", letters(50) + crlf + letters(50), copyBreakLength,
         letters(50) + crlf + letters(50)},
        {"CarriageReturnAsTheEightyFirst", letters(80) + crlf + letters(10), copyBreakLength,
         letters(80) + crlf + letters(10)},
        {"CarriageReturnTooFarIsCutAround", letters(81) + crlf + letters(10), copyBreakLength,
         letters(75) + crlf + letters(6) + crlf + letters(10)},
        {"LineBreakAtTheVeryEndIsKept", letters(79) + crlf, copyBreakLength, letters(79) + crlf},
        {"ShortTextUnchanged", "  a\r\nb  ", copyBreakLength, "  a\r\nb  "},
        {"Empty", "", copyBreakLength, ""},
    }),
    [](const auto &test) { return std::string(test.param.name); });

TEST(WrapForClipboard, LongTextWithBlanksGivesShortLinesAndNoFinalBreak)
{
    const std::string text = wordsOfLength(200);
    const std::string wrapped = ClipboardText::wrapForClipboard(text, copyBreakLength);
    // Guards the substr below, whose start would wrap around to a huge number for a text shorter
    // than two characters.
    ASSERT_GE(wrapped.size(), 2u);
    EXPECT_NE(wrapped.substr(wrapped.size() - 2), crlf);

    std::string rejoined;
    for (std::size_t begin = 0;;) {
        const std::size_t end = wrapped.find(crlf, begin);
        // For the last line end is npos, and end - begin is still at least the rest of the text,
        // so substr returns just that rest.
        const std::string line = wrapped.substr(begin, end - begin);
        // The limit of 75 holds for the last line only because of this text: breaks at the blanks
        // at index 71 leave lines of 71, 71 and 56. A tail may otherwise reach 80.
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_NE(line.back(), ' ');
        rejoined += line;
        if (end == std::string::npos)
            break;
        // One blank per break restores the text because its words are separated by single blanks;
        // a longer gap would lose more than is put back.
        rejoined += ' ';
        begin = end + 2;
    }
    EXPECT_EQ(rejoined, text) << "only the blank at each break is dropped";
}

TEST(Copy, TakesTheSelectionWithoutItsOuterBlanks)
{
    EXPECT_EQ(ClipboardText::forClipboard("   plan b  ", copyBreakLength), "plan b");
    // Trimming has to come before wrapping: the two leading blanks would otherwise count toward
    // the first line and offer a place to break.
    EXPECT_EQ(ClipboardText::forClipboard("  " + letters(100) + " ", cutBreakLength),
              letters(74) + crlf + letters(26));
    EXPECT_EQ(ClipboardText::forClipboard("     ", copyBreakLength), "");
}

TEST(SelectAll, LeavesTrailingBlanks)
{
    // Counts four letters, two characters of line break and the b, which makes 7. Leading blanks
    // count, as the next check shows.
    EXPECT_EQ(ClipboardText::selectAllLength("plan\r\nb     "), 7);
    EXPECT_EQ(ClipboardText::selectAllLength("  plan"), 6);
    EXPECT_EQ(ClipboardText::selectAllLength("    "), 0);
    EXPECT_EQ(ClipboardText::selectAllLength(""), 0);
}

struct CutCase
{
    std::string text;
    int start;
    int length;
    std::string result;
};

class Cut : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(Cut, RemovesTheSelectedCharacters)
{
    EXPECT_EQ(ClipboardText::removeSelection(GetParam().text, GetParam().start, GetParam().length),
              GetParam().result);
}

// The first row removes indexes 3 to 9, the word with two blanks on either side. A length past the
// end stops at the end. A negative start becomes 0 without shortening the length, so -4 with
// length 2 removes "ab".
INSTANTIATE_TEST_SUITE_P(Selections, Cut,
                         ::testing::ValuesIn(std::vector<CutCase>{
                             {"one  two  three", 3, 7, "onethree"},
                             {"whole", 0, 5, ""},
                             {"abc", 1, 0, "abc"},
                             {"abc", 2, 99, "ab"},
                             {"abc", -4, 2, "c"},
                             {"abc", 9, 2, "abc"},
                         }),
                         [](const auto &test) { return "cut" + std::to_string(test.index); });

struct PasteCase
{
    const char *name;
    std::string text;
    int start;
    std::string clipboard;
    int maxLength;
    // Empty when there is nothing to paste, which differs from a paste that found no room and
    // returns the text unchanged.
    std::optional<std::string> result;
};

class Paste : public ::testing::TestWithParam<PasteCase>
{
};

TEST_P(Paste, InsertsInFrontOfTheSelection)
{
    EXPECT_EQ(
        ClipboardText::paste(GetParam().text, GetParam().start, GetParam().clipboard, GetParam().maxLength),
        GetParam().result);
}

// The room is maxLength less the present text: "xyz" with a limit of 6 takes three characters.
// Tabs are widened before the cut, so a tab uses up all 8 places left beside "xy" at a limit of
// 10. With room for three, "ab\r\ncd" gives only "ab", because a CR without its LF is dropped;
// room for four takes the pair. A start of 50 counts as the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Clipboards, Paste,
    ::testing::ValuesIn(std::vector<PasteCase>{
        // With "y" selected the start is the same: the selection stays behind the pasted text.
        {"BetweenTheLastTwo", "xyz", 2, "ab", 2000, "xyabz"},
        {"InFrontOfTheSelection", "xyz", 1, "ab", 2000, "xabyz"},
        {"AtTheStartAndEnd", "xyz", 0, "ab", 2000, "abxyz"},
        {"AtTheEnd", "xyz", 3, "ab", 2000, "xyzab"},
        {"TabBecomesEightBlanks", "xy", 1, "a\tb", 2000, "xa        by"},
        {"BlankClipboard", "xyz", 1, "   ", 2000, std::nullopt},
        {"OnlyTabs", "xyz", 1, "\t\t", 2000, std::nullopt},
        {"EmptyClipboard", "xyz", 1, "", 2000, std::nullopt},
        {"OnlyWhatFits", "xyz", 1, "abcdef", 6, "xabcyz"},
        {"TabCountsAsEight", "xy", 1, "\tab", 10, "x        y"},
        {"NoRoom", "xyz", 1, "ab", 3, "xyz"},
        {"NeverHalfALineBreak", "xyz", 1, "ab\r\ncd", 6, "xabyz"},
        {"WholeLineBreakFits", "xyz", 1, "ab\r\ncd", 7, "xab\r\nyz"},
        {"NoteLimit", std::string(399, 'n'), 0, "ab", 400, "a" + std::string(399, 'n')},
        {"StartBehindTheText", "xyz", 50, "ab", 2000, "xyzab"},
    }),
    [](const auto &test) { return std::string(test.param.name); });

} // namespace
