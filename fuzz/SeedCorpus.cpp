// Writes a few meaningful starting inputs for every fuzz target, each into the directory named
// after its target: fuzz-seed-corpus <directory>.
#include "FuzzInput.h"

#include "core/document/ProjectRecord.h"
#include "core/instance/HandOverMessage.h"
#include "core/story/StoryInputs.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Builds small inputs in memory, a group for each target, and stores each one as a binary file.
// Structured seeds go through the same exchange functions with which the targets read their input,
// so both sides agree on the field order; fields seeded by hand must be kept in the target's
// reading order. Targets that take raw bytes get them without a FuzzSeed. Each group has its own
// SeedWriter and directory, so the groups do not depend on each other's order, and a write that
// fails throws.
const std::string crlf = "\r\n";

class SeedWriter
{
public:
    SeedWriter(const fs::path &root, const std::string &target) : m_directory(root / target)
    {
        // Missing parent directories are made too, and one that already exists is no error, so the
        // program can run again over the same corpus.
        fs::create_directories(m_directory);
    }

    // A name must be unique within its target: a second seed of the same name silently replaces
    // the first.
    void write(const std::string &name, const std::vector<unsigned char> &bytes) const
    {
        // Binary mode keeps line feeds and carriage returns as they are on platforms that would
        // translate them in text files.
        std::ofstream out(m_directory / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A file that could not be opened leaves the stream failed as well, so this one test after
        // the write catches both cases.
        if (!out)
            throw std::runtime_error("cannot write " + (m_directory / name).string());
    }

    void write(const std::string &name, const FuzzSeed &seed) const { write(name, seed.bytes()); }

private:
    fs::path m_directory;
};

std::vector<unsigned char> bytesOf(const std::string &text)
{
    // The iterators cover the string's whole size, so embedded NULs are kept. A caller with a NUL
    // in a literal must build the string with an explicit length, or it ends at the first NUL.
    return {text.begin(), text.end()};
}

// "w0000 w0001 ...": as many distinct words as asked for.
std::string distinctWords(int count)
{
    // Each word is five characters long up to index 9999 and is followed by a blank, the last one
    // too: a count of 2 gives "w0000 w0001 ".
    std::string text;
    for (int i = 0; i < count; ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "w%04d ", i);
        text += word;
    }
    return text;
}

std::string everyByte()
{
    std::string text;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int c = 0; c < 256; ++c)
        text += static_cast<char>(c);
    return text;
}

void writeFileSeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "file-check-and-read");
    const ProjectRecord fresh;
    const std::vector<unsigned char> record = fresh.toBytes();
    seeds.write("default-record", record);

    std::vector<unsigned char> longer = record;
    longer.insert(longer.end(), 100, 0xFF);
    seeds.write("record-with-more-behind", longer);

    // The mark is the record's first two bytes. Only the second is changed here, so the length
    // stays right and the mark alone is wrong.
    std::vector<unsigned char> unmarked = record;
    unmarked[1] = 0x13;
    seeds.write("record-without-mark", unmarked);

    seeds.write("one-byte-short", std::vector<unsigned char>(record.begin(), record.end() - 1));
    seeds.write("mark-only", std::vector<unsigned char>(record.begin(), record.begin() + 2));

    // Fields at the ends of the 16-bit range, and texts holding NULs and bytes above 0x7F, in a
    // record that still has its regular length and mark.
    ProjectRecord hostile;
    hostile.yourname = std::string(9, '\0') + std::string(9, '\xFF');
    hostile.sectiontext(1) = everyByte();
    hostile.itemcount = {-32768, 32767};
    hostile.listflag = {32767, -32768};
    hostile.rating = -32768;
    hostile.barheight.fill(32767);
    seeds.write("hostile-fields", hostile.toBytes());
}

// Appends the document to a seed that may already hold the fields its target reads first, as the
// search seeds do. Both come by value, so the caller's document can serve for further variants.
FuzzSeed documentSeed(FuzzDocument document, FuzzSeed seed = FuzzSeed())
{
    document.exchange(seed);
    return seed;
}

void writeSearchSeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "search-step");
    // The search target reads a flag byte, then the entry, and, only if the flag's lowest bit is
    // set, three state values before the document.
    const auto search = [](std::uint8_t oddState, const std::string &entry) {
        FuzzSeed seed;
        seed(oddState);
        seed(entry);
        return seed;
    };

    // "plan" occurs nine times in mixed letter case: three times each in the first and fourth
    // sections, twice in the first list's first note and once in the second list. The note between
    // them has no match and must be stepped over.
    FuzzDocument links;
    links.sections[0] = "See link:notes.kov and run:editor(plan.txt) for the plan." + crlf + "Plan B";
    links.sections[3] = "PLAN" + crlf + crlf + crlf + "plan plan";
    links.record.itemcount = {2, 1};
    links.record.itemtext[0][0] = "plan the plan";
    links.record.itemtext[0][1] = "no match here";
    links.record.itemtext[1][0] = "Plan";
    seeds.write("hits-everywhere", documentSeed(links, search(0, "  Plan ")));
    seeds.write("blank-entry", documentSeed(links, search(0, "    ")));

    FuzzDocument hostileCounts = links;
    hostileCounts.record.itemcount = {-32768, 32767};
    // Every stored note matches, so a search that ran past the listed items would meet a hit there
    // instead of passing unnoticed.
    for (auto &list : hostileCounts.record.itemtext)
        list.fill("plan");
    seeds.write("hostile-item-counts", documentSeed(hostileCounts, search(0, "plan")));

    // Flag 1 makes the target read section 0, item 25 and position -7 next, so they must be added
    // before the document. A section of 0 lies outside the 1 to 8 that a hit may have.
    FuzzSeed oddState = search(1, "plan");
    oddState(0);
    oddState(25);
    oddState(-7);
    seeds.write("odd-state", documentSeed(links, oddState));

    FuzzDocument longText;
    // The only hit starts at offset 6000 and ends with the text, so the search has to reach the
    // very last character.
    longText.sections[1] = std::string(6000, 'a') + "needle";
    seeds.write("beyond-a-look", documentSeed(longText, search(0, "Needle")));
}

void writeLinkSeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "link-classification");
    // The text with a NUL inside gives its length, 9, because the literal alone would end after
    // "run:ls".
    const std::vector<std::pair<std::string, std::string>> selections = {
        {"file-link", "link:notes.kov"},
        {"run-link", "run:editor(plan.txt)"},
        {"run-link-upper-case", "  RUN:  Editor  ( a  b\tc" + crlf + "d )  "},
        {"run-alone", "run:"},
        {"run-nothing", "run:()"},
        {"run-line-break-only", "RUN:  " + crlf + " )"},
        {"run-with-nul", std::string("run:ls\0-l", 9)},
        {"run-long-command", "run:/opt/" + std::string(900, 'x') + "(Plan.TXT)"},
        {"link-alone", "link:"},
        {"word", "  Hello,  "},
        {"digits", "12345"},
        {"blanks", "     "},
    };
    for (const auto &[name, text] : selections) {
        // Adding a char to a std::string puts one byte in front: 0 for the main variant, 1 for the
        // editor variant of the same selection.
        seeds.write("main-" + name, bytesOf('\0' + text));
        seeds.write("editor-" + name, bytesOf('\1' + text));
    }
}

void writeWordSeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "word-collection");
    FuzzDocument words;
    // Covers the word rules the target checks: "Plan" in three letter cases is one word, "x1y2"
    // just reaches the shortest length of 4, "ab" is below it, and the last word's 34 characters
    // exceed the longest, 15.
    words.sections[0] =
        "The Plan: plan PLAN planning 2024 x1y2 ab" + crlf + "supercalifragilisticexpialidocious";
    // Bytes above 0x7F stand inside and at the start of words, though a listed word may hold only
    // a to z and digits. A hex escape takes in every hex digit behind it, so the letter after one
    // must not be a to f.
    words.sections[2] = "\xC4hnlich caf\xE9 \x8Aome Words-With-Hyphens";
    words.record.itemcount = {1, 20};
    words.record.itemtext[0][0] = "note words";
    words.record.itemtext[1].fill("more notes");
    seeds.write("sentences", documentSeed(words));

    // Far from the 4000-word limit: the linear test takes most of a second to get there, which
    // the unit tests afford once and fuzzing cannot afford on every input.
    FuzzDocument many;
    // Both sections and the notes draw on the same numbering, so the whole document has just 300
    // distinct words and the rest test the duplicate check.
    many.sections[0] = distinctWords(300);
    many.sections[5] = distinctWords(300);
    many.record.itemcount = {32767, -32768};
    many.record.itemtext[0].fill(distinctWords(10));
    seeds.write("many-words", documentSeed(many));
}

void writeClipboardSeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "clipboard-wrapping");
    // The parameter types fix how wide each number is written, so they must stay those the target
    // reads. The clipboard text goes last, through rest.
    const auto clipboardSeed = [](std::int8_t breakLength, int start, int length, std::int16_t maxLength,
                                  const std::string &text, const std::string &clipboardText) {
        FuzzSeed seed;
        seed(breakLength);
        seed(start);
        seed(length);
        seed(maxLength);
        seed(text);
        seed.rest(clipboardText);
        return seed;
    };
    const std::string sentence = "The quick brown fox jumps over the lazy dog again and again. ";
    seeds.write("long-unbroken-run", clipboardSeed(75, 10, 20, 2000, std::string(200, 'x'), "pasted"));
    seeds.write("sentences", clipboardSeed(74, 0, 5, 2000, sentence + sentence + sentence, "\tTabbed in"));
    seeds.write(
        "line-break-runs",
        clipboardSeed(75, 3, 4, 400, "a" + crlf + crlf + crlf + std::string(90, 'b') + crlf, crlf + "x"));
    // A negative start, length and maximum, with a carriage return that no line feed follows.
    seeds.write("lone-carriage-return", clipboardSeed(0, -5, -1, -1, std::string(85, 'c') + "\rz", "\r"));
    // Ten characters and a paste of four make 14 against a maximum of 12. The room for two ends
    // between the pasted carriage return and its line feed.
    seeds.write("paste-cut-at-line-break", clipboardSeed(75, 2, 0, 12, "0123456789", "a" + crlf + "b"));
    // The selection starts at 100 although the text has only nine characters.
    seeds.write("trailing-blanks", clipboardSeed(75, 100, 1000, 20, "text     ", "   "));
}

// The copy lets callers derive variants from one print-out and change only the fields that matter.
FuzzSeed printoutSeed(FuzzPrintout printout)
{
    FuzzSeed seed;
    printout.exchange(seed);
    return seed;
}

void writePrintSeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "print-layout");
    FuzzPrintout notebook;
    notebook.source.title = "Tallowby";
    notebook.source.company = "Corvane";
    notebook.source.byline = "by The Project VP";
    notebook.source.ratingText = "100";
    notebook.source.overallText = "87";
    notebook.source.sectionNames = {"&Idea",   "&Plus",   "&Minus",  "&Background",
                                    "P&laces", "&Things", "Pe&ople", "To &Do"};
    notebook.source.texts[0] = "A notebook for projects." + crlf + crlf + "It keeps every idea.";
    // The 100 characters have no blank to break at and exceed the 84 the print target allows in a
    // wrapped line, so the run must be split.
    notebook.source.texts[1] = std::string(100, 'x') + crlf + "a line longer than the indented layout";
    notebook.source.texts[2] = "\tTabbed\fand fed " + distinctWords(60);
    notebook.source.texts[3] = crlf + crlf + crlf + "   ";
    notebook.record.itemcount = {2, 1};
    notebook.record.itemname[0][0] = "Ann";
    notebook.record.itemtext[0][0] = "Brings the plans.";
    notebook.record.itemname[0][1] = "Bo";
    notebook.record.itemname[1][0] = "Print";
    notebook.record.itemtext[1][0] = "   " + distinctWords(20) + "   ";
    // The target tests only the lowest bit; with it clear, the print-out gets no article source.
    notebook.withArticle = 1;
    notebook.article = {" CORVANE PRESS", "    THE PROJECT VP'S \"TALLOWBY\"  IS A MONSTOR HIT",
                        "    The Project VP's  new project was presented." + crlf + "     Today, more.",
                        crlf + "     The Corvane people present were Ann and Bo. "};
    seeds.write("notebook", printoutSeed(notebook));

    FuzzPrintout shortPages = notebook;
    // The target checks a page's line count only above 23 lines, so 24 is the shortest page that
    // is really checked. The 1800 characters in each text then fill many pages.
    shortPages.linesPerPage = 24;
    for (auto &text : shortPages.source.texts)
        text = distinctWords(300);
    seeds.write("short-pages", printoutSeed(shortPages));

    FuzzPrintout failing = notebook;
    // Calls are counted from 1, so a value of 1 fails the very first call.
    failing.failingCall = 30;
    seeds.write("printer-fails-in-the-article", printoutSeed(failing));
    failing.failingCall = 1;
    seeds.write("printer-fails-at-once", printoutSeed(failing));

    FuzzPrintout hostile = notebook;
    hostile.linesPerPage = -32768;
    hostile.record.itemcount = {-32768, 32767};
    hostile.record.confidence(1) = -32768;
    hostile.record.confidence(8) = 32767;
    // Mixes a lone carriage return, a full line break, a lone line feed and another lone carriage
    // return before a run of 90 characters that is too long for a line.
    hostile.record.itemtext[1].fill("\r\r\n\n\r" + std::string(90, 'y'));
    seeds.write("hostile-values", printoutSeed(hostile));
}

void writeStorySeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "story-generation");
    // The draws stand behind all story inputs, because the target takes its random numbers from
    // whatever input is left.
    const auto storySeed = [](StoryInputs in, const std::vector<std::uint16_t> &draws) {
        FuzzSeed seed;
        exchangeStoryInputs(seed, in);
        for (const std::uint16_t draw : draws)
            seed(draw);
        return seed;
    };

    StoryInputs fresh;
    fresh.ratingText = "100";
    fresh.overallText = "100";
    fresh.company = "Corvane" + std::string(25, ' ');
    fresh.bylineCopy = "The Project VP";
    fresh.byline = "by The Project VP    ";
    fresh.title = "Tallowby";
    fresh.sectionNames = {"&Plus", "&Minus", "&Background", "P&laces", "&Things"};
    fresh.peopleListName = "Pe&ople";
    fresh.todoListName = "To &Do";
    // The target divides each draw by 65536, which gives 0, 0.25, 0.5 and 0.75: the start of each
    // quarter, one for each of the four sentence choices.
    seeds.write("fresh-project", storySeed(fresh, {0, 16384, 32768, 49152}));

    StoryInputs busy = fresh;
    busy.rating = 75;
    busy.ratingText = " 75";
    busy.overallText = " 40.5";
    busy.texts[0] = "A notebook that keeps every idea." + crlf + "And more.";
    busy.texts[3] = "  Short.  ";
    busy.itemCounts = {10, 12};
    for (auto &list : busy.itemNames)
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i] = "person-" + std::to_string(i) + " smith";
    busy.legendNames = {"Sales", "Costs", "Profit"};
    busy.barValues = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    busy.graphTitle = "quarterly results";
    busy.messageText = "We did it";
    // The first two values are the previous story's choices. A draw of 16384 is 0.25, in the
    // second quarter and so on choice 1, which repeats them and forces another draw.
    busy.newsValues = {1, 1, 6};
    seeds.write("busy-middle-project", storySeed(busy, {16384, 16384, 16384, 16384, 65535, 0}));

    StoryInputs hostile = busy;
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    hostile.rating = -2147483647 - 1;
    // 400 digits are far beyond the largest double, about 1.8e308, so reading the number
    // overflows.
    hostile.overallText = "-" + std::string(400, '9');
    hostile.itemCounts = {-32768, 32767};
    hostile.byline = "by";
    hostile.bylineCopy = std::string(20, '\xFF');
    hostile.newsValues = {-32768, 32767, 3};
    // Without draws, the target supplies its own round of 0.125, 0.375, 0.625 and 0.875.
    seeds.write("hostile-values", storySeed(hostile, {}));
}

} // namespace

// A page layout in eighths of a point, then pages of lines.
FuzzSeed pdfSeed(const std::vector<std::int16_t> &layout, const std::vector<std::vector<std::string>> &pages)
{
    FuzzSeed seed;
    for (const std::int16_t value : layout)
        seed(value);
    // The target takes this byte modulo 8 and each line count modulo 16, so a seed should have at
    // most 7 pages of 15 lines, or it is read back differently.
    seed(static_cast<std::uint8_t>(pages.size()));
    for (const auto &page : pages) {
        seed(static_cast<std::uint8_t>(page.size()));
        for (const std::string &line : page)
            seed(line);
    }
    return seed;
}

void writePdfSeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "text-pdf-writing");
    // In the target's reading order: width, height, left, top and bottom margin, font size, line
    // spacing. Divided by 8, 80 is 10 points and 91 is 11.375.
    const std::vector<std::int16_t> a4 = {595 * 8, 842 * 8, 80, 80, 80, 80, 91};
    // Parentheses and the backslash have a meaning of their own in PDF strings, so the second
    // page's line needs escaping.
    seeds.write("two-pages",
                pdfSeed(a4, {{"Tallowby", "", "   Project Rating:        82%"}, {"(page two) \\"}}));
    seeds.write("every-byte", pdfSeed(a4, {{std::string("\0\r\n\t\x7f\x80\x81\xe9\xff", 9) + "()"}}));
    // The target still expects 5 + 2 * 1 = 7 objects here, as an empty document gets one page.
    seeds.write("no-pages", pdfSeed(a4, {}));
    // A page one point square with a 10-point font, where the target still demands at least one
    // row.
    seeds.write("tiny-page", pdfSeed({8, 8, 0, 0, 0, 80, 91}, {{"a", "b", "c"}}));
}

// A piece size, then what a connection sends.
std::vector<unsigned char> handOverSeed(std::uint8_t piece, const std::string &sent)
{
    FuzzSeed seed;
    seed(piece);
    seed.rest(sent);
    return seed.bytes();
}

void writeHandOverSeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "hand-over-reading");
    seeds.write("activate", handOverSeed(255, HandOverMessage{}.encode()));
    // The path holds a line feed, which must not be taken for the message's end, and pieces of 3
    // bytes split it many times.
    seeds.write(
        "open-in-pieces",
        handOverSeed(3, HandOverMessage{HandOverMessage::Kind::Open, "/home/me/a plan\n.kov"}.encode()));
    // The text has 13 characters; the length of 14 takes in the literal's closing NUL.
    seeds.write("relative", handOverSeed(16, std::string("open plan.kov", 14)));
    seeds.write("two-messages", handOverSeed(1, HandOverMessage{}.encode() + HandOverMessage{}.encode()));
    seeds.write("no-end", handOverSeed(64, "open /" + std::string(300, 'x')));
}

void writeColorFileSeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "color-file-reading");
    seeds.write("colours-off", bytesOf(std::string("\0\0", 2)));
    seeds.write("colours-on", bytesOf(std::string("\1\0", 2)));
    // The two leading bytes are those of the first seed, followed by 256 more.
    seeds.write("longer-file", bytesOf(std::string("\0\0", 2) + everyByte()));
    seeds.write("one-byte", bytesOf(std::string("\0", 1)));
}

void writeRecoveryNameSeeds(const fs::path &root)
{
    const SeedWriter seeds(root, "recovery-name-reading");
    seeds.write("path", bytesOf("/home/ann/Projects/plan.kov"));
    seeds.write("untitled", bytesOf("-Untitled-"));
    // Two-byte and four-byte UTF-8 sequences, which the target expects back unchanged.
    seeds.write("accented", bytesOf("/home/\xC3\xA9t\xC3\xA9/\xF0\x9F\x93\x9D.kov"));
    // Length 22 keeps the NUL and the ending behind it; a name with a NUL must come back as the
    // untitled one.
    seeds.write("nul-inside", bytesOf(std::string("/home/ann/.bashrc\0.kov", 22)));
    seeds.write("not-utf-8", bytesOf("/tmp/\xFF\xFE.kov"));
    // The three bytes have the right bit pattern but decode to 0xD800, the first surrogate, which
    // UTF-8 does not allow.
    seeds.write("surrogate", bytesOf("/tmp/\xED\xA0\x80.kov"));
}

int main(int argc, char **argv)
{
    // A wrong argument count is refused before anything is written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    writeFileSeeds(root);
    writeSearchSeeds(root);
    writeLinkSeeds(root);
    writeWordSeeds(root);
    writeClipboardSeeds(root);
    writePrintSeeds(root);
    writeStorySeeds(root);
    writePdfSeeds(root);
    writeHandOverSeeds(root);
    writeColorFileSeeds(root);
    writeRecoveryNameSeeds(root);
    return 0;
}
