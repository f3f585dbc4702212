#pragma once

#include <string>

// What a modal window asks the main window to do once the modal window has closed, with what
// the main window needs to do it.
struct Request
{
    enum class Kind {
        None,
        // Open this file, as a link to another project or the history list asks.
        OpenFile,
        // Show the match that a search from the item-list editor found in a section of this window.
        ShowMatch,
        // Find first, for the word the word list chose.
        FindFirst,
    };

    static Request openFile(const std::string &path) { return {Kind::OpenFile, path}; }
    static Request showMatch() { return {Kind::ShowMatch, std::string()}; }
    static Request findFirst(const std::string &word) { return {Kind::FindFirst, word}; }

    Kind kind = Kind::None;
    // The file's full name in UTF-8, or the word as the file's 8-bit text.
    std::string text;
};
