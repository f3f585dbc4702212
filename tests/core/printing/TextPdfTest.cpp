/*
 * Checks the bytes TextPdf::document returns by reading them back as a PDF and comparing what
 * would be shown with what went in. PdfReader loads the cross-reference table on construction and
 * then hands out objects and streams by number. pagesOf walks from the trailer through the catalog
 * and the page tree to the pages, and runText turns a page's content stream into a PageText.
 * Structure, escaping, rows and position are tested along that path, while the last suite asks
 * TextPdf::linesPerPage directly.
 */
#include "core/printing/TextPdf.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Pages = std::vector<TextPdf::Page>;

TextPdf::Layout a4()
{
    // The page is A4 in points. Its height less two margins of 10 is 822, and 822 / 11.34 is about
    // 72.5, so 72 rows fit.
    return {595, 842, 10, 10, 10, 10, 11.34};
}

// Reads a file back the way a PDF reader does: from startxref to the cross-reference table, and
// from there to each object by its recorded offset. Every check fails the test, not the reader.
class PdfReader
{
public:
    // The table is read in a void method because gtest's ASSERT macros return from the function
    // they stand in, which a constructor does not allow. A failed one leaves the offsets read so
    // far in place.
    explicit PdfReader(std::string bytes) : m_bytes(std::move(bytes)) { readCrossReference(); }

    // Table entries, the free entry 0 included.
    std::size_t entryCount() const { return m_offsets.size() + 1; }
    const std::string &trailer() const { return m_trailer; }

    // The text from just after "N 0 obj" to the next "endobj".
    std::string object(int number) const
    {
        // For a number the table lacks, bodyOf returns the size of the file, so this yields an
        // empty string rather than throwing.
        const std::size_t start = bodyOf(number);
        return m_bytes.substr(start, m_bytes.find("endobj", start) - start);
    }

    // A stream's data, exactly /Length bytes, which must be followed by its end keywords. Its
    // own text may hold "endobj", so only the length tells where it ends.
    std::string stream(int number) const
    {
        const std::size_t body = bodyOf(number);
        const std::size_t length = std::stoul(m_bytes.substr(m_bytes.find("/Length ", body) + 8, 20));
        // The ten characters skipped are the end of the dictionary and the stream keyword with
        // their line feeds, so start is the first data byte.
        const std::size_t start = m_bytes.find(">>\nstream\n", body) + 10;
        EXPECT_EQ(m_bytes.compare(start + length, 17, "\nendstream\nendobj"), 0)
            << "wrong /Length of object " << number;
        return m_bytes.substr(start, length);
    }

    // The object that "/Key N 0 R" names.
    static int reference(const std::string &dictionary, const std::string &key)
    {
        // The blank keeps a longer key with the same beginning from matching. A missing key gives
        // 0, which is never in m_offsets, so looking that object up fails as well.
        const std::size_t at = dictionary.find(key + " ");
        EXPECT_NE(at, std::string::npos) << key << " missing in " << dictionary;
        return at == std::string::npos ? 0 : std::atoi(dictionary.c_str() + at + key.size() + 1);
    }

    // The objects of a "/Key [N 0 R M 0 R]" array.
    static std::vector<int> references(const std::string &dictionary, const std::string &key)
    {
        std::vector<int> numbers;
        const std::size_t open = dictionary.find(key + " [");
        const std::size_t close = dictionary.find(']', open);
        std::string items = dictionary.substr(open + key.size() + 2, close - open - key.size() - 2);
        // std::atoi reads the object number and stops at the blank, then the entry is cut off up
        // to its R. "4 0 R 6 0 R" yields 4, leaves " 6 0 R", and yields 6 because leading blanks
        // are skipped.
        for (std::size_t r = items.find(" R"); r != std::string::npos; r = items.find(" R")) {
            numbers.push_back(std::atoi(items.c_str()));
            items.erase(0, r + 2);
        }
        return numbers;
    }

    // The numbers of a "/Key [a b c d]" array.
    static std::vector<double> numbers(const std::string &dictionary, const std::string &key)
    {
        std::vector<double> values;
        const std::size_t open = dictionary.find(key + " [");
        EXPECT_NE(open, std::string::npos) << key << " missing in " << dictionary;
        const char *at = dictionary.c_str() + open + key.size() + 2;
        // std::strtod leaves end where it started when no number follows, which happens at the
        // closing bracket and ends the loop.
        for (char *end = nullptr;; at = end) {
            const double value = std::strtod(at, &end);
            if (end == at)
                return values;
            values.push_back(value);
        }
    }

private:
    // Where the object's text begins, after its "N 0 obj" at the offset the table gives.
    std::size_t bodyOf(int number) const
    {
        const auto found = m_offsets.find(number);
        if (found == m_offsets.end()) {
            ADD_FAILURE() << "no object " << number;
            return m_bytes.size();
        }
        const std::string head = std::to_string(number) + " 0 obj\n";
        EXPECT_EQ(m_bytes.compare(found->second, head.size(), head), 0)
            << "object " << number << " is not at its offset " << found->second;
        return found->second + head.size();
    }

    void readCrossReference()
    {
        // The search runs from the end, because printed text earlier in the file may contain the
        // same word.
        const std::size_t keyword = m_bytes.rfind("startxref\n");
        ASSERT_NE(keyword, std::string::npos);
        const std::size_t start = std::stoul(m_bytes.substr(keyword + 10));
        ASSERT_EQ(m_bytes.compare(start, 5, "xref\n"), 0) << "startxref does not point at the table";
        std::size_t at = start + 5;
        ASSERT_EQ(m_bytes.compare(at, 2, "0 "), 0);
        const std::size_t count = std::stoul(m_bytes.substr(at + 2));
        at = m_bytes.find('\n', at) + 1;
        ASSERT_EQ(m_bytes.compare(at, 20, "0000000000 65535 f \n"), 0);
        // Entries have a fixed width of 20 bytes, so entry N lies 20 * N bytes behind entry 0. The
        // ten digits of the offset come first, and the other ten bytes must be exactly the
        // generation, the n and the two-character line end.
        for (std::size_t number = 1; number < count; ++number) {
            const std::string entry = m_bytes.substr(at + 20 * number, 20);
            ASSERT_EQ(entry.substr(10), " 00000 n \n") << "entry " << number << " is not 20 bytes: " << entry;
            m_offsets[int(number)] = std::stoul(entry.substr(0, 10));
        }
        at += 20 * count;
        ASSERT_EQ(m_bytes.compare(at, 8, "trailer\n"), 0);
        m_trailer = m_bytes.substr(at, keyword - at);
        EXPECT_NE(m_trailer.find("/Size " + std::to_string(count) + " "), std::string::npos) << m_trailer;
    }

    std::string m_bytes;
    // Byte offset by object number, without the free entry 0, which entryCount adds back.
    std::map<int, std::size_t> m_offsets;
    std::string m_trailer;
};

// What a page's text object draws: the text state it sets and the lines it shows, by row.
struct ShownLine
{
    int row;
    std::string text;
    bool operator==(const ShownLine &other) const { return row == other.row && text == other.text; }
};

struct PageText
{
    std::string font;
    double fontSize = 0;
    double leading = 0;
    double x = 0;
    double y = 0;
    int textObjects = 0;
    std::vector<ShownLine> lines;
};

std::ostream &operator<<(std::ostream &out, const ShownLine &line)
{
    return out << line.row << ":\"" << line.text << '"';
}

// A string literal as a PDF reader decodes it, from just after its opening parenthesis.
std::string literal(const std::string &content, std::size_t &at)
{
    std::string text;
    // Balanced parentheses may stand unescaped inside a string, so the one that brings the depth
    // to 0 ends it: "a(b)c)" gives "a(b)c". The position is then just behind that parenthesis,
    // where runText goes on.
    int depth = 1;
    while (at < content.size()) {
        char c = content[at++];
        if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return text;
        } else if (c == '\r' || c == '\n') {
            // An unescaped line break reads as a line feed, whatever it was.
            if (c == '\r' && at < content.size() && content[at] == '\n')
                ++at;
            c = '\n';
        } else if (c == '\\') {
            const char next = content[at++];
            const std::map<char, char> named = {
                {'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'b', '\b'}, {'f', '\f'}};
            // An octal code has one to three digits, so the loop takes at most two more: \351 is 3
            // * 64 + 5 * 8 + 1 = 233, the byte E9, and a fourth digit would be plain text.
            if (next >= '0' && next <= '7') {
                int value = next - '0';
                for (int digits = 1; digits < 3 && content[at] >= '0' && content[at] <= '7'; ++digits)
                    value = value * 8 + (content[at++] - '0');
                c = char(value);
            } else if (named.count(next)) {
                c = named.at(next);
            } else {
                c = next;
            }
        }
        text += c;
    }
    ADD_FAILURE() << "unterminated string";
    return text;
}

double toNumber(const std::string &token)
{
    double value = 0;
    // The number has to fill the whole token; a rest such as the x in "9.5x" leaves ptr short of
    // the end and fails the check.
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == token.data() + token.size())
        << "bad number " << token;
    return value;
}

bool isDelimiter(char c)
{
    return std::string(" \r\n\t()/[]<>").find(c) != std::string::npos;
}

// Runs the text operators of a content stream, counting rows as T* and ' move down.
PageText runText(const std::string &content)
{
    PageText page;
    // Operands pile up until an operator uses them and are cleared behind it. Strings are kept
    // apart, in shown.
    std::vector<std::string> operands;
    std::optional<std::string> shown;
    int row = 0;
    bool inText = false;
    for (std::size_t at = 0; at < content.size();) {
        const char c = content[at];
        if (c == ' ' || c == '\n' || c == '\r') {
            ++at;
        } else if (c == '(') {
            shown = literal(content, ++at);
        } else {
            // The first character is taken unchecked: it may be the slash of a name, and the loop
            // moves on even when it is a delimiter that fits nothing here.
            const std::size_t start = at++;
            while (at < content.size() && !isDelimiter(content[at]))
                ++at;
            const std::string token = content.substr(start, at - start);
            if (token == "BT") {
                EXPECT_FALSE(inText);
                inText = true;
                ++page.textObjects;
            } else if (token == "ET") {
                EXPECT_TRUE(inText);
                inText = false;
            } else if (token == "Tf") {
                page.font = operands.at(0);
                page.fontSize = toNumber(operands.at(1));
            } else if (token == "TL") {
                page.leading = toNumber(operands.at(0));
            } else if (token == "Td") {
                page.x = toNumber(operands.at(0));
                page.y = toNumber(operands.at(1));
            } else if (token == "T*") {
                ++row;
            } else if (token == "Tj" || token == "'") {
                // The ' operator moves to the next line before it shows its string, so the row
                // grows before the line is stored; Tj stays on the current row.
                row += token == "'";
                EXPECT_TRUE(shown.has_value());
                page.lines.push_back({row, shown.value_or("")});
                // Without the reset, a second operator lacking its own string would pass with the
                // old one.
                shown.reset();
            } else if (token[0] == '/' || (token[0] >= '0' && token[0] <= '9') || token[0] == '-' ||
                       token[0] == '.') {
                operands.push_back(token);
                // Skips the clearing below, so the operand is still there when its operator comes.
                continue;
            } else {
                ADD_FAILURE() << "unexpected operator " << token;
            }
            // BT has already set inText here, while ET has just cleared it and needs the
            // exception.
            EXPECT_TRUE(inText || token == "ET") << token << " outside a text object";
            operands.clear();
        }
    }
    EXPECT_FALSE(inText) << "text object not closed";
    return page;
}

// The document's pages in order, found through the catalog and the page tree.
std::vector<PageText> pagesOf(const PdfReader &pdf, const TextPdf::Layout &layout)
{
    const std::string catalog = pdf.object(PdfReader::reference(pdf.trailer(), "/Root"));
    EXPECT_NE(catalog.find("/Type /Catalog"), std::string::npos);
    const int treeNumber = PdfReader::reference(catalog, "/Pages");
    const std::string tree = pdf.object(treeNumber);
    const std::vector<int> kids = PdfReader::references(tree, "/Kids");
    EXPECT_NE(tree.find("/Count " + std::to_string(kids.size()) + " "), std::string::npos) << tree;

    std::vector<PageText> pages;
    for (const int kid : kids) {
        const std::string page = pdf.object(kid);
        // The blank behind /Page matters, since /Pages would match without it.
        EXPECT_NE(page.find("/Type /Page "), std::string::npos);
        EXPECT_EQ(PdfReader::reference(page, "/Parent"), treeNumber);
        EXPECT_EQ(PdfReader::numbers(page, "/MediaBox"),
                  (std::vector<double>{0, 0, layout.pageWidth, layout.pageHeight}));
        const std::string font = pdf.object(PdfReader::reference(page, "/F1"));
        EXPECT_NE(font.find("/Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding"),
                  std::string::npos)
            << font;
        pages.push_back(runText(pdf.stream(PdfReader::reference(page, "/Contents"))));
    }
    return pages;
}

// --- The file's structure, for documents of several sizes.

struct DocumentCase
{
    const char *name;
    Pages pages;
    // Differs from pages.size() for the document without pages, which still gets one blank page.
    std::size_t expectedPages;
};

// gtest finds this through argument-dependent lookup and prints the name in its messages instead
// of the bytes of the struct.
void PrintTo(const DocumentCase &test, std::ostream *out)
{
    *out << test.name;
}

class TextPdfStructureTest : public ::testing::TestWithParam<DocumentCase>
{
};

TEST_P(TextPdfStructureTest, EveryObjectIsWhereTheTableSaysAndEveryPageIsReachable)
{
    const std::string bytes = TextPdf::document(a4(), GetParam().pages);
    EXPECT_EQ(bytes.compare(0, 9, "%PDF-1.4\n"), 0);
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "%%EOF\n");
    const PdfReader pdf(bytes);
    // Catalog, page tree, font, document information and a page object and content stream per
    // page, plus entry 0.
    EXPECT_EQ(pdf.entryCount(), 5 + 2 * GetParam().expectedPages);
    // Fetching an object makes bodyOf check that its head stands at the recorded offset; the
    // returned text is not needed.
    for (int number = 1; number < int(pdf.entryCount()); ++number)
        pdf.object(number);
    const std::vector<PageText> pages = pagesOf(pdf, a4());
    ASSERT_EQ(pages.size(), GetParam().expectedPages);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(pages[page].textObjects, 1) << "page " << page;
        // The blank page of a document without pages has no source page, so its line count is 0.
        // The lines drawn may be fewer than those given, since empty ones draw nothing.
        const std::size_t printed = page < GetParam().pages.size() ? GetParam().pages[page].size() : 0;
        EXPECT_LE(pages[page].lines.size(), printed);
    }
}

// The explicit length 8 keeps the null byte in the string, where a plain literal would end at it.
// Twelve pages bring the document to 28 objects, so object numbers with two digits occur too.
INSTANTIATE_TEST_SUITE_P(
    Documents, TextPdfStructureTest,
    ::testing::ValuesIn(std::vector<DocumentCase>{
        {"NoPagesGiveOneBlankPage", {}, 1},
        {"OneEmptyPage", {{}}, 1},
        {"OneLine", {{"Bridge plan"}}, 1},
        {"EmptyPageBetweenOthers", {{"first"}, {}, {"third"}}, 3},
        // Escapes make a stream longer than its text: its /Length and every later offset must count them.
        {"EscapedLinesOnSeveralPages",
         {{"(a) \\b\\", "caf\xE9 \x80", std::string("nul\0here", 8)}, {"))))((((", "\r\n\r\n"}, {"\\\\\\"}},
         3},
        {"TwelvePages", Pages(12, TextPdf::Page(72, "   Ann Carter's new project was presented")), 12},
    }),
    [](const auto &test) { return std::string(test.param.name); });

// --- The document information a reader shows: title, creator and producer.

TEST(TextPdfInfoTest, TitleIsUtf16HexAndTheProgramIsCreatorAndProducer)
{
    // U+1F600 lies above FFFF and becomes two units: less 10000 it is F600, whose upper ten bits
    // give D83D and whose lower ten give DE00. In a hex string the title's parentheses need no
    // escaping, and its accented letters add no raw high bytes to the file.
    const std::string bytes = TextPdf::document(a4(), {{"x"}}, u"Caf\u00e9 (1) \u65e5\U0001F600");
    for (const char c : bytes)
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << "not plain ASCII: " << int(c);
    const PdfReader pdf(bytes);
    const std::string info = pdf.object(PdfReader::reference(pdf.trailer(), "/Info"));
    EXPECT_NE(info.find("/Title <FEFF00430061006600E90020002800310029002065E5D83DDE00>"), std::string::npos)
        << info;
    EXPECT_NE(info.find("/Creator (Tallowby 1.2)"), std::string::npos) << info;
    EXPECT_NE(info.find("/Producer (Tallowby 1.2)"), std::string::npos) << info;

    // Without a title argument the entry is still there and holds the byte order mark alone.
    const PdfReader untitled(TextPdf::document(a4(), {}));
    EXPECT_NE(untitled.object(PdfReader::reference(untitled.trailer(), "/Info")).find("/Title <FEFF> "),
              std::string::npos);
}

// --- What each line shows once a reader has decoded its string.

struct EscapeCase
{
    const char *name;
    std::string line;
    // Equal to line except where a byte is a control character or undefined in the encoding; such
    // a byte becomes one blank, so the text after it keeps its column.
    std::string shown;
};

void PrintTo(const EscapeCase &test, std::ostream *out)
{
    *out << test.name;
}

class TextPdfEscapeTest : public ::testing::TestWithParam<EscapeCase>
{
};

TEST_P(TextPdfEscapeTest, LineReadsBackAsPrinted)
{
    const PdfReader pdf(TextPdf::document(a4(), {{GetParam().line}}));
    const std::vector<PageText> pages = pagesOf(pdf, a4());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines, (std::vector<ShownLine>{{0, GetParam().shown}}));
}

std::string everyHighByte()
{
    std::string bytes;
    // The counter is an int because a char could not go past FF, and the loop would never end.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        bytes += char(byte);
    return bytes;
}

std::string everyHighByteShown()
{
    std::string bytes = everyHighByte();
    // Windows-1252 leaves these five undefined.
    for (const int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        bytes[std::size_t(undefined - 0x80)] = ' ';
    return bytes;
}

// Literals are split after a hex escape when the next character is itself a hex digit, since the
// compiler would read it as part of the escape. A carriage return with its line feed becomes two
// blanks, one per byte. A line of blanks is still drawn, unlike an empty one.
INSTANTIATE_TEST_SUITE_P(Lines, TextPdfEscapeTest,
                         ::testing::ValuesIn(std::vector<EscapeCase>{
                             {"Plain", "   Project Rating:        82%", "   Project Rating:        82%"},
                             {"BalancedParentheses", "Rooftop Garden (1.)", "Rooftop Garden (1.)"},
                             {"UnbalancedParentheses", "a) b (c ((", "a) b (c (("},
                             {"Backslashes", "C:\\notes\\n1.kov", "C:\\notes\\n1.kov"},
                             {"BackslashBeforeParenthesis", "\\(", "\\("},
                             {"TrailingBackslash", "ends in \\", "ends in \\"},
                             {"BackslashBeforeDigits", "\\101", "\\101"},
                             {"PercentSign", "100% % not a comment", "100% % not a comment"},
                             {"StreamKeywordsInText", "endstream endobj xref", "endstream endobj xref"},
                             {"Windows1252Letters",
                              "Caf\xE9 \x80 5, Stra\xDF"
                              "e, \x93quoted\x94",
                              "Caf\xE9 \x80 5, Stra\xDF"
                              "e, \x93quoted\x94"},
                             {"EveryHighByte", everyHighByte(), everyHighByteShown()},
                             {"HighByteBeforeDigit",
                              "\xE9"
                              "1",
                              "\xE9"
                              "1"},
                             {"ControlCharactersKeepTheirColumn",
                              std::string("a\0b\x01"
                                          "c\x1F"
                                          "d\x7F"
                                          "e",
                                          9),
                              "a b c d e"},
                             {"LoneCarriageReturnAndLineFeed", "a\rb\nc\r\nd", "a b c  d"},
                             {"TabAndFormFeed", "a\tb\fc", "a b c"},
                             {"OnlyBlanks", "     ", "     "},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

// --- Rows: an empty line takes its row without drawing anything.

struct RowCase
{
    const char *name;
    TextPdf::Page page;
    std::vector<ShownLine> shown;
};

void PrintTo(const RowCase &test, std::ostream *out)
{
    *out << test.name;
}

class TextPdfRowTest : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(TextPdfRowTest, LinesKeepTheirRows)
{
    const PdfReader pdf(TextPdf::document(a4(), {GetParam().page}));
    const std::vector<PageText> pages = pagesOf(pdf, a4());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines, GetParam().shown);
}

// In the second case two empty lines follow row 0, so "four" stands in row 3, and the one behind
// it puts "six" in row 5. Empty lines at the end leave no trace in the content.
INSTANTIATE_TEST_SUITE_P(
    Pages, TextPdfRowTest,
    ::testing::ValuesIn(std::vector<RowCase>{
        {"Consecutive", {"one", "two", "three"}, {{0, "one"}, {1, "two"}, {2, "three"}}},
        {"EmptyLinesBetween", {"one", "", "", "four", "", "six"}, {{0, "one"}, {3, "four"}, {5, "six"}}},
        {"EmptyLinesFirst", {"", "", "", "", "   Bridge plan"}, {{4, "   Bridge plan"}}},
        {"OnlyEmptyLines", {"", "", ""}, {}},
        {"EmptyLinesLast", {"one", "", ""}, {{0, "one"}}},
    }),
    [](const auto &test) { return std::string(test.param.name); });

// --- Where the text stands on the page.

TEST(TextPdfLayoutTest, TextStateAndFirstRowFollowTheLayout)
{
    // The seven values all differ, so two swapped fields would show. They are exact in binary,
    // which lets the checks below compare with EXPECT_EQ after the trip through decimal text.
    const TextPdf::Layout layout{612, 792, 36.5, 20.25, 15, 9.5, 12.75};
    const PdfReader pdf(TextPdf::document(layout, {{"x"}}));
    const std::vector<PageText> pages = pagesOf(pdf, layout);
    ASSERT_EQ(pages.size(), 1u);
    const PageText &page = pages[0];
    EXPECT_EQ(page.font, "/F1");
    EXPECT_EQ(page.fontSize, 9.5);
    EXPECT_EQ(page.leading, 12.75);
    EXPECT_EQ(page.x, 36.5);
    // Courier's letters, 0.629 em above the baseline and 0.157 em below, lie inside the first row.
    const double rowTop = layout.pageHeight - layout.topMargin;
    // The baseline may lie anywhere in a range: with rowTop at 771.75 this check allows at most
    // about 765.77, and the next one at least about 760.49.
    EXPECT_LE(page.y + 0.629 * layout.fontSize, rowTop);
    EXPECT_GE(page.y - 0.157 * layout.fontSize, rowTop - layout.lineSpacing);
}

struct LinesPerPageCase
{
    const char *name;
    TextPdf::Layout layout;
    int lines;
};

void PrintTo(const LinesPerPageCase &test, std::ostream *out)
{
    *out << test.name;
}

class TextPdfLinesPerPageTest : public ::testing::TestWithParam<LinesPerPageCase>
{
};

TEST_P(TextPdfLinesPerPageTest, RowsBetweenTheMargins)
{
    EXPECT_EQ(TextPdf::linesPerPage(GetParam().layout), GetParam().lines);
}

// The expected count is the height between the margins divided by the line spacing, rounded down,
// and at least 1. BottomMarginCounts has 79 / 8, about 9.9, and gives 9, while margins of 60 and
// 60 on a height of 100 still give 1. In ExactFitWithFractions 10.08 / 5.04 is 2, but the
// subtraction in binary may land just below 10.08, so plain truncation could lose a row.
INSTANTIATE_TEST_SUITE_P(Layouts, TextPdfLinesPerPageTest,
                         ::testing::ValuesIn(std::vector<LinesPerPageCase>{
                             {"A4", a4(), 72},
                             {"Letter", {612, 792, 10, 10, 10, 10, 11.34}, 68},
                             {"ExactFit", {100, 100, 10, 10, 10, 10, 8}, 10},
                             {"ExactFitWithFractions", {100, 30.08, 10, 10, 10, 10, 5.04}, 2},
                             {"BottomMarginCounts", {100, 100, 10, 10, 11, 10, 8}, 9},
                             {"RowTallerThanThePage", {100, 100, 10, 10, 10, 10, 200}, 1},
                             {"MarginsFillThePage", {100, 100, 10, 60, 60, 10, 8}, 1},
                             {"NoLineSpacing", {100, 100, 10, 10, 10, 10, 0}, 1},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
