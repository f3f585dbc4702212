#pragma once

#include <string>
#include <vector>

// What a double click in a large text box asks for, worked out from the text it selected:
// a run link ("run:program(arguments)"), a file link ("link:path") or a word to search for.
struct DoubleClickAction
{
    enum class Kind {
        Blank,        // nothing but blanks: "Link Not Found", selection cleared
        RunLink,      // ask the question, then start program with arguments
        EmptyRunLink, // nothing left to run: silent, the selection stays
        FileLink,     // test path; if it exists ask the question, then open it
        WordSearch,   // ask the question, then Find first for word
        NoWord,       // no letter to search for: silent, selection cleared
    };
    // The item-list editor words its search question a little differently.
    enum class Window { MainWindow, ItemListEditor };

    Kind kind = Kind::Blank;
    std::string question;
    // The link payloads keep the letter case the user wrote: file names here are case-sensitive.
    std::string program;
    std::vector<std::string> arguments;
    std::string path;
    // Lower case, as the search text is kept.
    std::string word;
};

DoubleClickAction classifyDoubleClick(const std::string &selectedText, DoubleClickAction::Window window);
