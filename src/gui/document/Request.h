#pragma once

// What a modal window asks the main window to do once the modal window has closed.
enum class Request {
    None,
    // Open, as the File menu does (the history list and a link to another project ask for it).
    Open,
    // Show the match that a search from the item-list editor found in a section of this window.
    ShowMatch,
    // Find first, for the word the word list chose.
    FindFirst,
};
