#pragma once

// The program's start-up: one instance per user, the screen measured, the main window loaded,
// the splash shown, then the main window maximised.
#include <optional>

struct CommandLine;

class Program
{
public:
    // For --help, --version and arguments that were refused: what is printed, and the exit
    // status (0, or 2 for a refusal). No value when the program goes on to an export or a window.
    static std::optional<int> answerWithoutWindows(const CommandLine &line);

    // The desktop's style as the program paints with it: command buttons and tall scroll bars
    // drawn so that Qt paints them without its worker threads, and no focus mark but the focus ring.
    static void useStyle();

    // Returns the exit status once the main window has closed, or once an export is written.
    static int run(const CommandLine &line);
};
