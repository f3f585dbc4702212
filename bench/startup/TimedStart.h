#pragma once

#include <map>
#include <string>

// One start of a program as a whole process, in fresh folders of its own (working directory,
// data and settings folders, and a runtime folder in memory), with the start-up probe loaded into
// it: how long it took from starting the process to its main window shown, and the process's peak
// resident memory.
class TimedStart
{
public:
    struct Result
    {
        double shownSeconds = 0;
        double peakBytes = 0;
    };

    // The environment of every start: this process's own with these values added or replaced.
    explicit TimedStart(std::map<std::string, std::string> environment);

    // Throws when the program could not be started, failed, or never reported its window.
    Result run(const std::string &program) const;

private:
    std::map<std::string, std::string> variablesFor(const std::string &folder,
                                                    const std::string &runtime) const;

    std::map<std::string, std::string> m_environment;
};
