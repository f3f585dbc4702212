/*
 * Checks the printed notebook line by line: a page header, the ratings, an optional article, the
 * section texts and then the item notes. The tests change a sample notebook, a record and an
 * article source, print them through the fixture's print method and compare the collected pages
 * with lines built by small helpers. Sections come from the ShownDocument, while item notes, item
 * counts and confidences come from the ProjectRecord. Later tests deal with page breaks, which
 * follow a running count of lines that differs from the number of lines on the paper.
 */
#include "core/printing/NotebookPrintout.h"
#include "CaseName.h"
#include "core/document/ProjectRecord.h"
#include "core/document/ShownDocument.h"
#include "core/printing/PrintPages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Pages = std::vector<Lines>;

Lines operator+(Lines first, const Lines &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The sample has no section texts, so a test gets just the blocks it adds. The company ends in
// blanks and the section names carry ampersands, neither of which may appear in print.
ShownDocument notebook()
{
    ShownDocument source;
    source.title = "Bridge plan";
    source.company = "Corvane Works   ";
    source.byline = "by Ann Lee";
    source.ratingText = "70";
    source.overallText = "85";
    source.sectionNames = {"&Idea",   "&Plus",   "&Minus",  "&Background",
                           "P&laces", "&Things", "Pe&ople", "To &Do"};
    return source;
}

// The header takes eight lines, and several tests skip or cut by that number.
Lines header(int page)
{
    return {"",
            "",
            "",
            "",
            "   Bridge plan         (" + std::to_string(page) + ".)",
            "   Corvane Works",
            "   by Ann Lee",
            ""};
}

// Every confidence at the record's start value of 100.
const Lines ratings = {
    "   Project Rating:        70%",    "   Confidence ratings",
    "   Overall:               85%",    "   Idea                     100%",
    "   Plus                     100%", "   Minus                    100%",
    "   Background               100%", "   Places                   100%",
    "   Things                   100%", "   People                   100%",
    "   To Do                    100%", "",
};

// "line 1", "line 2", ... one under the other.
std::string numberedLines(int count)
{
    // Breaks stand between lines and not after the last one. A count of 0 gives an empty text,
    // which the page filling test uses for blank notes.
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? "\r\n" : "") + ("line " + std::to_string(i));
    return text;
}

// The printed form of numberedLines, with the three-blank indent. Both ends are included, so a
// text split by a page break can be expected in two pieces.
Lines printedNumberedLines(int from, int to)
{
    Lines lines;
    for (int i = from; i <= to; ++i)
        lines.push_back("   line " + std::to_string(i));
    return lines;
}

class PrintoutTest : public ::testing::Test
{
protected:
    // Prints the fixture's current members, so a test must change them before the call. The checks
    // use EXPECT because ASSERT is allowed just in functions that return nothing.
    Pages print(int pageLength = 60)
    {
        PrintPages pages;
        EXPECT_EQ(NotebookPrintout::print(source, record, article, pageLength, pages), PrintFailure::None);
        // The page collection must have been closed, or the last page could be incomplete.
        EXPECT_TRUE(pages.ended());
        return pages.pages();
    }

    ShownDocument source = notebook();
    ProjectRecord record;
    // Left empty unless a test assigns a function, and an empty source means no article.
    NotebookPrintout::ArticleSource article;
};

struct BlockCase
{
    const char *name;
    std::function<void(ShownDocument &, ProjectRecord &)> fill;
    Lines body; // what follows the ratings on the first page
};

// The parameter comes in through WithParamInterface because PrintoutTest already brings the test
// base class; TestWithParam would bring a second one.
class BlockTest : public PrintoutTest, public ::testing::WithParamInterface<BlockCase>
{
};

TEST_P(BlockTest, PrintsTheNonBlankTextsUnderTheirHeadings)
{
    GetParam().fill(source, record);
    // The whole output is compared, so an unexpected second page or an extra line at the end fails
    // too.
    EXPECT_EQ(print(), Pages{header(1) + ratings + GetParam().body});
}

// List and item count from 1. The stored count is raised to reach the item and is not lowered, so
// items can be set in any order. A case that wants another count must store it after this call.
void setItem(ProjectRecord &record, int list, int item, const std::string &name, const std::string &note)
{
    record.itemname[list - 1][item - 1] = name;
    record.itemtext[list - 1][item - 1] = note;
    record.itemcount[list - 1] = std::max<std::int16_t>(record.itemcount[list - 1], item);
}

// A filled block is its heading, its text and two empty lines, and a block without text leaves out
// its heading as well. The idea, at index 0, is headed by the title without indent; other headings
// are indented by three blanks.
INSTANTIATE_TEST_SUITE_P(Notebooks, BlockTest,
                         ::
                             testing::
                                 ValuesIn(
                                     std::vector<BlockCase>{
                                         {"EmptyProjectPrintsHeaderAndRatingsOnly",
                                          [](ShownDocument &, ProjectRecord &) {},
                                          {}},
                                         {"IdeaIsHeadedByTheTitleUnindented",
                                          [](ShownDocument &s, ProjectRecord &) { s.texts[0] = "Sell ice"; },
                                          {"Bridge plan", "   Sell ice", "", ""}},
                                         {"SectionIsHeadedByItsButtonName",
                                          [](ShownDocument &s, ProjectRecord &) {
                                              // Leading blanks of a section text are kept behind
                                              // the indent, three plus two here, while trailing
                                              // ones are dropped.
                                              s.texts[4] = "  Harbour  ";
                                          },
                                          {"   Places", "     Harbour", "", ""}},
                                         {"BlankOnlySectionIsLeftOutWithItsHeading",
                                          [](ShownDocument &s, ProjectRecord &) {
                                              s.texts[1] = "     ";
                                              s.texts[2] = "Costs";
                                          },
                                          {"   Minus", "   Costs", "", ""}},
                                         {"SectionBlocksFollowInSectionOrder",
                                          [](ShownDocument &s, ProjectRecord &) {
                                              // Set out of order on purpose, so the printed order
                                              // must come from the section index.
                                              s.texts[5] = "six";
                                              s.texts[0] = "one";
                                              s.texts[3] = "four";
                                          },
                                          {"Bridge plan", "   one", "", "", "   Background", "   four", "",
                                           "", "   Things", "   six", "", ""}},
                                         {"SectionWithOnlyLineBreaksKeepsHeadingAndEmptyLines",
                                          [](ShownDocument &s, ProjectRecord &) { s.texts[1] = "\r\n\r\n"; },
                                          {"   Plus", "", ""}},
                                         {"SectionBlankWithinThePrintedLengthPrintsHeadingAndOneEmptyLine",
                                          [](ShownDocument &s, ProjectRecord &) {
                                              // The word after 2000 blanks makes the section count
                                              // as filled, so its heading is printed. The word
                                              // itself lies past the printed length, which leaves
                                              // one empty line and not the usual end of a block.
                                              s.texts[1] = std::string(2000, ' ') + "late";
                                          },
                                          {"   Plus", ""}},
                                         {"ItemNoteIsHeadedByTheItemName",
                                          [](ShownDocument &, ProjectRecord &r) {
                                              // Unlike a section text, a note loses its leading
                                              // blanks too.
                                              setItem(r, 1, 1, "Ann Lee             ", "  Call her  ");
                                          },
                                          {"   Ann Lee", "   Call her", "", ""}},
                                         {"ItemWithANameAndNoNoteIsLeftOut",
                                          [](ShownDocument &, ProjectRecord &r) {
                                              // An item with a blank note is skipped and does not
                                              // end the list, so the next one still prints.
                                              setItem(r, 1, 1, "Ann", "    ");
                                              setItem(r, 1, 2, "Bob", "Owes us");
                                          },
                                          {"   Bob", "   Owes us", "", ""}},
                                         {"ItemsFollowTheSectionsFirstListFirst",
                                          [](ShownDocument &s, ProjectRecord &r) {
                                              // The second list is filled first to show that the
                                              // list number decides, not the order of filling.
                                              setItem(r, 2, 1, "Paint", "Blue");
                                              setItem(r, 1, 1, "Ann", "Ask");
                                              s.texts[1] = "Plus text";
                                          },
                                          {"   Plus", "   Plus text", "", "", "   Ann", "   Ask", "", "",
                                           "   Paint", "   Blue", "", ""}},
                                         {"ItemsBeyondTheCountAreLeftOut",
                                          [](ShownDocument &, ProjectRecord &r) {
                                              setItem(r, 1, 2, "Bob", "Owes us");
                                              // Lowers the count of 2 that setItem stored, so Bob
                                              // in slot 2 falls outside the list and slot 1 is
                                              // blank.
                                              r.itemcount[0] = 1;
                                          },
                                          {}},
                                         {"HostileItemCountStopsAtTheListEnd",
                                          [](ShownDocument &, ProjectRecord &r) {
                                              setItem(r, 2, 20, "Last", "Note");
                                              // The walk must end at slot 20. The nineteen blank
                                              // slots before it print nothing.
                                              r.itemcount[1] = 32000;
                                          },
                                          {"   Last", "   Note", "", ""}},
                                         {"NegativeItemCountPrintsNoItem",
                                          [](ShownDocument &, ProjectRecord &r) {
                                              setItem(r, 2, 1, "First", "Note");
                                              // Replaces the count of 1 that setItem stored, so a
                                              // filled first slot stays unprinted.
                                              r.itemcount[1] = -3;
                                          },
                                          {}},
                                     }),
                         CaseName());

struct RatingCase
{
    const char *name;
    std::string caption;
    int confidence;
    std::string line;
};

class RatingLineTest : public PrintoutTest, public ::testing::WithParamInterface<RatingCase>
{
};

TEST_P(RatingLineTest, NameFieldOf21AndPercentInOneColumn)
{
    // Index 2 here and number 3 in the next line mean the same section, because names count from 0
    // and confidences from 1.
    source.sectionNames[2] = GetParam().caption;
    record.confidence(3) = static_cast<std::int16_t>(GetParam().confidence);
    // Eight header lines come first, then the minus line is the sixth of the ratings block, at
    // index 5.
    EXPECT_EQ(print().front().at(8 + 5), GetParam().line);
}

// A line is three blanks, a name field of 21 and the number right-aligned in seven columns, so the
// percent signs stand under each other. A 22-character name loses its last character. Ampersands
// are removed before the field is filled, both of a double one too, so R&&D c&osts prints as RD
// costs.
INSTANTIATE_TEST_SUITE_P(
    Names, RatingLineTest,
    ::testing::ValuesIn(std::vector<RatingCase>{
        {"Hundred", "&Minus", 100, "   Minus                    100%"},
        {"Fifty", "&Minus", 50, "   Minus                     50%"},
        {"Five", "&Minus", 5, "   Minus                      5%"},
        {"Zero", "&Minus", 0, "   Minus                      0%"},
        {"NameOf21", "Twenty-one characters", 50, "   Twenty-one characters     50%"},
        {"LongerNameIsCut", "Twenty-two characters!", 100, "   Twenty-two characters    100%"},
        {"AmpersandsDoNotTakeUpTheField", "R&&D c&osts", 5, "   RD costs                   5%"},
    }),
    CaseName());

TEST_F(PrintoutTest, RatingsCarryTheirOwnValuesAndTheSectionConfidencesInOrder)
{
    source.ratingText = "42";
    // The leading blank is printed as given and moves this number one column to the right.
    source.overallText = " 61";
    for (int section = 1; section <= 8; ++section)
        record.confidence(section) = static_cast<std::int16_t>(section * 11);
    const Lines printed = print().front();
    // Drops the header and keeps the rest of the page, which also proves that nothing follows the
    // ratings.
    const Lines block(printed.begin() + 8, printed.end());
    EXPECT_EQ(block, (Lines{
                         "   Project Rating:        42%",
                         "   Confidence ratings",
                         "   Overall:                61%",
                         "   Idea                      11%",
                         "   Plus                      22%",
                         "   Minus                     33%",
                         "   Background                44%",
                         "   Places                    55%",
                         "   Things                    66%",
                         "   People                    77%",
                         "   To Do                     88%",
                         "",
                     }));
}

TEST_F(PrintoutTest, ArticleFollowsTheRatings)
{
    // Masthead and headline are printed without the indent, and an empty line follows them. The
    // two paragraphs get three blanks in front of their own, so four become seven. The break that
    // opens the second paragraph gives a line holding just the indent.
    article = [] {
        return PrintedArticle{" CORVANE PRESS", "    ANN'S \"BRIDGE PLAN\"  IS A BOMB",
                              "    Ann's new project.", "\r\n     The list."};
    };
    source.texts[1] = "Plus text";
    const Lines body = {" CORVANE PRESS",
                        "    ANN'S \"BRIDGE PLAN\"  IS A BOMB",
                        "",
                        "       Ann's new project.",
                        "",
                        "   ",
                        "        The list.",
                        "",
                        "",
                        "   Plus",
                        "   Plus text",
                        "",
                        ""};
    EXPECT_EQ(print(), Pages{header(1) + ratings + body});
}

TEST_F(PrintoutTest, ArticleIsNotWrittenWhenNotWanted)
{
    EXPECT_EQ(print(), Pages{header(1) + ratings});
}

TEST_F(PrintoutTest, SecondPageHeaderReadsTwo)
{
    // Sixty lines at a page length of 40 need three pages, so the page number is seen to rise
    // twice.
    source.texts[1] = numberedLines(60);
    const Pages pages = print(40);
    // Must hold before pages[1] and pages[2] are read.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(Lines(pages[1].begin(), pages[1].begin() + 8), header(2));
    EXPECT_EQ(Lines(pages[2].begin(), pages[2].begin() + 8), header(3));
}

struct PageBreakCase
{
    const char *name;
    int textLines;
    Pages pages;
};

class PageBreakTest : public PrintoutTest, public ::testing::WithParamInterface<PageBreakCase>
{
};

// With a page length of 30 a counted line past 25 starts a new page, and so does a text block
// whose closing empty line passes 24. The first page's count starts at 15 after the ratings.
TEST_P(PageBreakTest, NewPageWhenTheCountPassesItsThreshold)
{
    source.texts[1] = numberedLines(GetParam().textLines);
    EXPECT_EQ(print(30), GetParam().pages);
}

// Built from ratings when the program starts. Objects at this level are set up in the order they
// are written, so this one has to stay below ratings.
const Lines firstPage = header(1) + ratings + Lines{"   Plus"};

INSTANTIATE_TEST_SUITE_P(
    Counts, PageBreakTest,
    ::testing::ValuesIn(std::vector<PageBreakCase>{
        {"BlockEndAt24StaysOnThePage", 7, {firstPage + printedNumberedLines(1, 7) + Lines{"", ""}}},
        {"BlockEndAt25MovesTheLastEmptyLine",
         8,
         {firstPage + printedNumberedLines(1, 8) + Lines{""}, header(2) + Lines{""}}},
        {"LineAt26EndsThePage", 10, {firstPage + printedNumberedLines(1, 10), header(2) + Lines{"", ""}}},
        {"TextGoesOnUnderTheNextHeader",
         12,
         {firstPage + printedNumberedLines(1, 10), header(2) + printedNumberedLines(11, 12) + Lines{"", ""}}},
    }),
    CaseName());

TEST_F(PrintoutTest, ArticleHeadCountsAsThreeLines)
{
    // 15 after the ratings, 18 after masthead, headline and their empty line, 20 after the first
    // paragraph, 21 after the empty second one, 22 after the article; the heading makes 23.
    article = [] { return PrintedArticle{"MAST", "HEAD", "Story.", "\r\n     "}; };
    source.texts[1] = numberedLines(5);
    const Pages pages = print(30);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].back(), "   line 3");
    EXPECT_EQ(pages[1], header(2) + printedNumberedLines(4, 5) + Lines(2, ""));
}

class PageFillTest : public PrintoutTest, public ::testing::WithParamInterface<int>
{
};

// Fills the notebook with blocks of many lengths, so that page ends fall inside texts as well as
// between them, and looks for the longest page. pageLengthFor turns the printer's lines per page
// into the page length that print expects, and the two numbers need not be equal.
TEST_P(PageFillTest, PagesFillThePrinterPageAndNeverRunPastIt)
{
    const int linesPerPage = GetParam();
    article = [] { return PrintedArticle{"MAST", "HEAD", numberedLines(9), numberedLines(4)}; };
    for (std::string &text : source.texts)
        text = numberedLines(23);
    // Odd items go to list 2 and even ones to list 1, which leaves blank slots in between. Notes
    // have none to three lines, and every fourth item has no note and is skipped.
    for (int item = 1; item <= 20; ++item)
        setItem(record, 1 + item % 2, item, "Item", numberedLines(item % 4));

    std::size_t longest = 0;
    for (const Lines &page : print(NotebookPrintout::pageLengthFor(linesPerPage)))
        longest = std::max(longest, page.size());
    // Equality checks both directions: a longer page would run over the paper, and a shorter
    // longest page would waste lines on every sheet.
    EXPECT_EQ(longest, static_cast<std::size_t>(linesPerPage));
}

// The parameter is a plain number, so the test name is made from it, such as 47Lines.
INSTANTIATE_TEST_SUITE_P(LinesPerPage, PageFillTest, ::testing::Values(30, 47, 66),
                         [](const auto &test) { return std::to_string(test.param) + "Lines"; });

} // namespace
