#pragma once

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// What the program was asked to do when it was started.
struct CommandLine
{
    enum class Mode { Window, PrintTo, Story, Help, Version, Invalid };

    Mode mode = Mode::Window;
    std::string file;   // the project to open or export; empty for none
    std::string output; // --print-to's target
    bool article = false;
    std::optional<unsigned> seed;
    std::string error; // why the arguments were refused
    std::string usage; // the help text, for --help and after a refusal
    // Qt's own -platform and -display, as given; empty when not given.
    std::string platform;
    std::string display;

    // All the arguments, the program's own name first, as QCoreApplication::arguments() gives
    // them; needs an application object for the usage text. Qt's own window-system options
    // (-platform, -style, ...) are accepted and left to the GUI application.
    static CommandLine parse(const QStringList &arguments);
    // Takes the project and output names back as the bytes they were given in (argv) where those
    // are not UTF-8: Qt's text arguments hold another name for them, which must not be opened.
    void takeRawNames(const std::vector<std::string> &rawArguments);
};
