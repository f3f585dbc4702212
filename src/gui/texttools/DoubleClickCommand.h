#pragma once

#include "core/links/DoubleClickAction.h"

#include <functional>

class LimitedTextBox;
class MainWindowInterface;
struct Platform;

// What a double click in a text box leads to: starting a program, switching to another project
// file, or searching for the word.
class DoubleClickCommand
{
public:
    struct Followers
    {
        std::function<void()> findFirst; // the hand-over holds the word
        std::function<void()> openFile;  // the hand-over holds the file name
    };

    static void run(MainWindowInterface &main, Platform &platform, LimitedTextBox &box,
                    DoubleClickAction::Window window, const Followers &followers);
};
