/*
 * Checks how a double-clicked selection is classified, as a word to search for, a program to run,
 * a file to switch to, or nothing usable. Two tables feed two parameterised tests: one for words
 * and blanks, whose question depends on the window, and one for links, whose result does not. The
 * classifier is called directly with byte strings and returns a description of the action, so no
 * window opens and no program starts.
 */
#include "texttools/DoubleClickAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = DoubleClickAction::Kind;
using Window = DoubleClickAction::Window;

// One selection with its expected result. The kind and word are the same for both windows; only
// the wording of the question differs. Word and questions are empty for selections that offer no
// search.
struct WordCase
{
    std::string selected;
    Kind kind;
    std::string word;
    std::string mainWindowQuestion;
    std::string editorQuestion;
};

class DoubleClickWord : public ::testing::TestWithParam<WordCase>
{
};

TEST_P(DoubleClickWord, CleansTheSelectionAndAsks)
{
    const WordCase &c = GetParam();
    const DoubleClickAction main = classifyDoubleClick(c.selected, Window::MainWindow);
    const DoubleClickAction editor = classifyDoubleClick(c.selected, Window::ItemListEditor);
    EXPECT_EQ(main.kind, c.kind);
    EXPECT_EQ(editor.kind, c.kind);
    EXPECT_EQ(main.word, c.word);
    EXPECT_EQ(main.question, c.mainWindowQuestion);
    EXPECT_EQ(editor.question, c.editorQuestion);
}

// The word is lowercased and cut back to a plain letter at each end, while marks and digits inside
// stay: "1st-o'clock!2" becomes "st-o'clock". The main window writes a small "then" for cleaned
// texts of up to five characters, so "plans" and "target" stand on either side of that limit. The
// editor's question has a colon and a capital "Then" at both lengths. Cases are named by index
// because test names may not hold the punctuation found in the selections.
INSTANTIATE_TEST_SUITE_P(
    Selections, DoubleClickWord,
    ::testing::ValuesIn(std::vector<WordCase>{
        {"\"Budget\",", Kind::WordSearch, "budget", "search text for \"budget\"?   (Then use Findnext)",
         "search text for: \"budget\"?   (Then use Findnext)"},
        {"  x-ray ", Kind::WordSearch, "x-ray", "search text for \"x-ray\"?   (then use Findnext)",
         "search text for: \"x-ray\"?   (Then use Findnext)"},
        {"plans", Kind::WordSearch, "plans", "search text for \"plans\"?   (then use Findnext)",
         "search text for: \"plans\"?   (Then use Findnext)"},
        {"target", Kind::WordSearch, "target", "search text for \"target\"?   (Then use Findnext)",
         "search text for: \"target\"?   (Then use Findnext)"},
        // The short form goes by the cleaned text, not the word cut from it.
        {"(ab).", Kind::WordSearch, "ab", "search text for \"ab\"?   (then use Findnext)",
         "search text for: \"ab\"?   (Then use Findnext)"},
        {"1st-o'clock!2", Kind::WordSearch, "st-o'clock",
         "search text for \"st-o'clock\"?   (Then use Findnext)",
         "search text for: \"st-o'clock\"?   (Then use Findnext)"},
        {"2000", Kind::NoWord, "", "", ""},
        {"\xC9\xE9!", Kind::NoWord, "", "", ""},
        // Accented letters are not among the word's edge letters.
        {"\xC9T\xC9", Kind::WordSearch, "t", "search text for \"t\"?   (then use Findnext)",
         "search text for: \"t\"?   (Then use Findnext)"},
        {"   ", Kind::Blank, "", "", ""},
        {"", Kind::Blank, "", "", ""},
        // Link prefixes too short to be links are words.
        {"run:", Kind::WordSearch, "run", "search text for \"run\"?   (then use Findnext)",
         "search text for: \"run\"?   (Then use Findnext)"},
        {"link:", Kind::WordSearch, "link", "search text for \"link\"?   (then use Findnext)",
         "search text for: \"link\"?   (Then use Findnext)"},
        {"LINKS", Kind::WordSearch, "links", "search text for \"links\"?   (then use Findnext)",
         "search text for: \"links\"?   (Then use Findnext)"},
        {"bridge.kov", Kind::WordSearch, "bridge.kov",
         "search text for \"bridge.kov\"?   (Then use Findnext)",
         "search text for: \"bridge.kov\"?   (Then use Findnext)"},
        {"linker:x", Kind::WordSearch, "linker:x", "search text for \"linker:x\"?   (Then use Findnext)",
         "search text for: \"linker:x\"?   (Then use Findnext)"},
    }),
    [](const auto &info) { return "selection" + std::to_string(info.index); });

// A run link fills program and arguments, a file link fills path, and an empty run link leaves all
// of them and the question empty.
struct LinkCase
{
    std::string selected;
    Kind kind;
    std::string question;
    std::string program;
    std::vector<std::string> arguments;
    std::string path;
};

class DoubleClickLink : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(DoubleClickLink, KeepsTheWrittenCaseAndAsksInCapitals)
{
    const LinkCase &c = GetParam();
    // Links do not depend on the window they are clicked in.
    for (const Window window : {Window::MainWindow, Window::ItemListEditor}) {
        const DoubleClickAction action = classifyDoubleClick(c.selected, window);
        EXPECT_EQ(action.kind, c.kind);
        EXPECT_EQ(action.question, c.question);
        EXPECT_EQ(action.program, c.program);
        EXPECT_EQ(action.arguments, c.arguments);
        EXPECT_EQ(action.path, c.path);
        // A link must not also offer a word search.
        EXPECT_EQ(action.word, "");
    }
}

// Parentheses act as spaces, so "a((b))c" asks about "A  B  C" with the double spaces kept, yet
// gives just the arguments "b" and "c". Capitals appear in the question alone; program, arguments
// and path keep the written case, which matters where file names are case sensitive. The last case
// checks that accented letters are capitalised too, byte E9 becoming C9.
INSTANTIATE_TEST_SUITE_P(
    Selections, DoubleClickLink,
    ::testing::ValuesIn(std::vector<LinkCase>{
        {"RUN:SOL.EXE", Kind::RunLink, "Run this Program: SOL.EXE", "SOL.EXE", {}, ""},
        {"RUN:NOTEPAD.EXE(README.TXT)",
         Kind::RunLink,
         "Run this Program: NOTEPAD.EXE README.TXT",
         "NOTEPAD.EXE",
         {"README.TXT"},
         ""},
        {" Run:write(notes.txt) ",
         Kind::RunLink,
         "Run this Program: WRITE NOTES.TXT",
         "write",
         {"notes.txt"},
         ""},
        // Without a shell the separators of a shell are just characters of the program's name.
        {"run:prog;rm -rf x", Kind::RunLink, "Run this Program: PROG;RM -RF X", "prog;rm", {"-rf", "x"}, ""},
        {"run:a((b))c", Kind::RunLink, "Run this Program: A  B  C", "a", {"b", "c"}, ""},
        {"run:$(reboot)", Kind::RunLink, "Run this Program: $ REBOOT", "$", {"reboot"}, ""},
        {"run:()", Kind::EmptyRunLink, "", "", {}, ""},
        {"run:  (  ) ", Kind::EmptyRunLink, "", "", {}, ""},
        // A selection from a damaged file may hold nothing after the prefix but a line break.
        {"RUN:  \r\n )", Kind::EmptyRunLink, "", "", {}, ""},
        {"LINK:BRIDGE.KOV", Kind::FileLink, "Switch to file: BRIDGE.KOV?", "", {}, "BRIDGE.KOV"},
        {"link:Plans/Bridge.kov",
         Kind::FileLink,
         "Switch to file: PLANS/BRIDGE.KOV?",
         "",
         {},
         "Plans/Bridge.kov"},
        {"link:\xE9t\xE9.kov", Kind::FileLink, "Switch to file: \xC9T\xC9.KOV?", "", {}, "\xE9t\xE9.kov"},
    }),
    [](const auto &info) { return "selection" + std::to_string(info.index); });

} // namespace
