#pragma once

#include "startup/ScratchFolder.h"

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// A program running on the benchmark's desktop with the display probe in it, in fresh folders of
// its own (data, settings, and a runtime folder in memory), and what the probe last reported of
// its windows. Killed when this goes.
class ProbedProgram
{
public:
    struct Place
    {
        int x = 0;
        int y = 0;
        std::string text; // a control's caption
    };
    struct Window
    {
        std::string name;
        unsigned long id = 0;
        int width = 0;
        int height = 0;
        bool active = false;
    };

    ProbedProgram(const std::map<std::string, std::string> &desktop,
                  const std::vector<std::string> &arguments);
    ~ProbedProgram();
    ProbedProgram(const ProbedProgram &) = delete;
    ProbedProgram &operator=(const ProbedProgram &) = delete;

    // Asks the probe again; false when the program did not answer in time.
    bool refresh();
    // Refreshes until a window of that name is shown, and returns it; throws after a while.
    Window waitForWindow(const std::string &name);
    // A control or a menu item by name, as last reported; throws when there is none.
    const Place &control(const std::string &name) const;
    // Brings the named window forward and gives it the keyboard, through the window manager.
    void activate(const std::string &window);

private:
    void read(const std::string &report);

    ScratchFolder m_folder;
    ScratchFolder m_runtime;
    std::string m_display;
    pid_t m_process = -1;
    std::map<std::string, Window> m_windows;
    std::map<std::string, Place> m_controls;
};
