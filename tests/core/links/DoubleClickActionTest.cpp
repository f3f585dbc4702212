/*
 * Checks how a double-clicked selection is classified: as a program to run, a file to switch to, a
 * word to search for, or nothing usable. Everything comes from one call to classifyDoubleClick,
 * which returns the kind, the question to ask and the parts needed to act on a yes. One table
 * covers words, whose question depends on the window, and another covers links, whose question
 * does not. A long command is checked separately.
 */
#include "core/links/DoubleClickAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Kind = DoubleClickAction::Kind;
using Window = DoubleClickAction::Window;

struct WordCase
{
    std::string selected;
    Kind kind;
    std::string word;
    // The two windows word their questions differently, the editor with a colon after "for", so
    // both texts are spelled out.
    std::string mainWindowQuestion;
    std::string editorQuestion;
};

class DoubleClickWord : public ::testing::TestWithParam<WordCase>
{
};

TEST_P(DoubleClickWord, CleansTheSelectionAndAsks)
{
    // One selection is classified for both windows; the kind must agree while the questions
    // differ.
    const WordCase &c = GetParam();
    const DoubleClickAction main = classifyDoubleClick(c.selected, Window::MainWindow);
    const DoubleClickAction editor = classifyDoubleClick(c.selected, Window::ItemListEditor);
    EXPECT_EQ(main.kind, c.kind);
    EXPECT_EQ(editor.kind, c.kind);
    EXPECT_EQ(main.word, c.word);
    EXPECT_EQ(main.question, c.mainWindowQuestion);
    EXPECT_EQ(editor.question, c.editorQuestion);
}

// The word runs from the first to the last unaccented letter and is lowercased, so 1st-o'clock!2
// gives st-o'clock with its inner marks kept. In the main window a cleaned text of up to five
// characters gets a small "then": plans has five, target six. A link prefix needs its colon, so
// linker:x is a word. The s suffix keeps bytes after a NUL, and literals are split after \x81
// because the b would be read as another hex digit. Cases are named by index, since test names
// cannot hold such characters.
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
        // No program can be started with a control character: such a command is no link. A NUL
        // would end the program's name, so the second half would be asked about but not run.
        {"run:ls\0-l"s, Kind::WordSearch, "run:ls\0-l"s,
         "search text for \"run:ls\0-l\"?   (Then use Findnext)"s,
         "search text for: \"run:ls\0-l\"?   (Then use Findnext)"s},
        {"RUN:edit\tplan", Kind::WordSearch, "run:edit\tplan",
         "search text for \"run:edit\tplan\"?   (Then use Findnext)",
         "search text for: \"run:edit\tplan\"?   (Then use Findnext)"},
        {"run:x\x7F", Kind::WordSearch, "run:x", "search text for \"run:x\"?   (Then use Findnext)",
         "search text for: \"run:x\"?   (Then use Findnext)"},
        {"run:a\x81"
         "b",
         Kind::WordSearch,
         "run:a\x81"
         "b",
         "search text for \"run:a\x81"
         "b\"?   (Then use Findnext)",
         "search text for: \"run:a\x81"
         "b\"?   (Then use Findnext)"},
        // A lone carriage return from a damaged file is shown as a symbol and would reach the
        // program as one.
        {"RUN:  \r )", Kind::WordSearch, "run", "search text for \"run\"?   (Then use Findnext)",
         "search text for: \"run\"?   (Then use Findnext)"},
    }),
    [](const auto &test) { return "selection" + std::to_string(test.index); });

struct LinkCase
{
    std::string selected;
    Kind kind;
    // A run link fills program and arguments, a file link fills path; the fields of the other kind
    // stay empty.
    std::string question;
    std::string program;
    std::vector<std::string> arguments;
    std::string path;
};

class DoubleClickLink : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(DoubleClickLink, AsksAboutExactlyWhatStarts)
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
        // A link leaves the word empty, so it cannot be mistaken for a search.
        EXPECT_EQ(action.word, "");
    }
}

// The prefix is matched in either case. Blanks and parentheses both separate, and runs of them
// count once, so a((b))c becomes the program a with the arguments b and c. The question joins
// these same parts with single blanks, so it shows what will be started. If no part is left, the
// link is empty. For a file link the question shows the name in capitals, accented letters
// included, while path keeps the spelling needed to find the file.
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
         "Run this Program: write notes.txt",
         "write",
         {"notes.txt"},
         ""},
        // Without a shell the separators of a shell are just characters of the program's name.
        {"run:prog;rm -rf x", Kind::RunLink, "Run this Program: prog;rm -rf x", "prog;rm", {"-rf", "x"}, ""},
        {"run:a((b))c", Kind::RunLink, "Run this Program: a b c", "a", {"b", "c"}, ""},
        {"run:$(reboot)", Kind::RunLink, "Run this Program: $ reboot", "$", {"reboot"}, ""},
        {"run:Make(Plan.TXT)", Kind::RunLink, "Run this Program: Make Plan.TXT", "Make", {"Plan.TXT"}, ""},
        {"run:\xC9"
         "dit(\x8A)",
         Kind::RunLink,
         "Run this Program: \xC9"
         "dit \x8A",
         "\xC9"
         "dit",
         {"\x8A"},
         ""},
        {"run:()", Kind::EmptyRunLink, "", "", {}, ""},
        {"run:  (  ) ", Kind::EmptyRunLink, "", "", {}, ""},
        {"LINK:BRIDGE.KOV", Kind::FileLink, "Switch to file: BRIDGE.KOV?", "", {}, "BRIDGE.KOV"},
        // The shortest link: a file name of one character.
        {"link:a", Kind::FileLink, "Switch to file: A?", "", {}, "a"},
        {"link:Plans/Bridge.kov",
         Kind::FileLink,
         "Switch to file: PLANS/BRIDGE.KOV?",
         "",
         {},
         "Plans/Bridge.kov"},
        {"link:\xE9t\xE9.kov", Kind::FileLink, "Switch to file: \xC9T\xC9.KOV?", "", {}, "\xE9t\xE9.kov"},
    }),
    [](const auto &test) { return "selection" + std::to_string(test.index); });

// The program has 5 + 895 = 900 characters and the argument 41, so with its 18-character lead and
// one blank the question is 960 long. Nothing may be cut from it, or the user would agree to a
// command not fully shown.
TEST(DoubleClickLongCommand, IsAskedAboutWhole)
{
    const std::string program = "/opt/" + std::string(895, 'p');
    // The differing last letter makes a cut at the end visible and shows that the case is kept.
    const std::string argument = std::string(40, 'A') + "b";
    const DoubleClickAction action =
        classifyDoubleClick("RUN:" + program + "(" + argument + ")", Window::MainWindow);
    // The remaining checks make sense just for a run link, so any other kind ends the test here.
    ASSERT_EQ(action.kind, Kind::RunLink);
    EXPECT_EQ(action.question, "Run this Program: " + program + " " + argument);
    EXPECT_EQ(action.program, program);
    EXPECT_EQ(action.arguments, std::vector<std::string>{argument});
}

} // namespace
