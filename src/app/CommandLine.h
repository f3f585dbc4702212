#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program was asked to do when it was started.
struct CommandLine
{
    enum class Mode { Window, PrintTo, Story, Invalid };

    Mode mode = Mode::Window;
    std::string file;   // the project to open or export; empty for none
    std::string output; // --print-to's target
    bool article = false;
    std::optional<unsigned> seed;
    std::string error; // why the arguments were refused

    // The arguments after the program's own name.
    static CommandLine parse(const std::vector<std::string> &arguments);
};
