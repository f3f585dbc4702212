#pragma once

// The program's start-up: one instance per user, the screen measured, the main window loaded,
// the splash shown, then the main window maximised.
struct CommandLine;

class Program
{
public:
    // Returns the exit status once the main window has closed, or once an export is written.
    static int run(const CommandLine &line);
};
