#pragma once

#include "core/links/DoubleClickAction.h"

#include <QString>

#include <functional>
#include <string>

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
        std::function<void(const std::string &word)> findFirst;
        std::function<void(const QString &path)> openFile;
    };

    static void run(MainWindowInterface &main, Platform &platform, LimitedTextBox &box,
                    DoubleClickAction::Window window, const Followers &followers);
};
