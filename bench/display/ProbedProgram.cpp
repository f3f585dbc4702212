/*
 * Starts a program with an environment of its own and keeps a picture of its windows by exchanging
 * files with the probe inside it. The constructor forks and returns at once, so waitForWindow is
 * what shows that the program is up. refresh makes a request, waits for the report and has read
 * replace both maps, and control answers from those maps without asking again. Callers therefore
 * refresh after anything that moves or opens something.
 */
#include "display/ProbedProgram.h"

#include "display/ProbeFiles.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char **environ;

namespace {

// The limit for one report; waitForWindow keeps asking up to the longer limit below, which allows
// for a slow start.
constexpr auto longestAnswer = std::chrono::seconds(5);
constexpr auto longestStart = std::chrono::seconds(120);

} // namespace

ProbedProgram::ProbedProgram(const std::map<std::string, std::string> &desktop,
                             const std::vector<std::string> &arguments)
    : m_runtime("/dev/shm"), m_display(desktop.at("DISPLAY"))
{
    std::map<std::string, std::string> variables;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    // Later assignments win: the desktop's values replace inherited ones, and the private folders
    // below replace both.
    for (const auto &[name, value] : desktop)
        variables[name] = value;
    variables["XDG_RUNTIME_DIR"] = m_runtime.path();
    variables["XDG_DATA_HOME"] = m_folder.path() + "/data";
    variables["XDG_CONFIG_HOME"] = m_folder.path() + "/config";
    variables[ProbeFiles::folderVariable] = m_folder.path();
    std::vector<std::string> texts;
    for (const auto &[name, value] : variables)
        texts.push_back(name + "=" + value);
    // The pointers lead into texts, which must be complete before they are taken and stay
    // unchanged until execve. All of it is prepared before the fork, leaving the child little to
    // do.
    std::vector<char *> environment;
    for (std::string &text : texts)
        environment.push_back(text.data());
    environment.push_back(nullptr);
    std::vector<std::string> words = arguments;
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    m_process = fork();
    if (m_process < 0)
        throw std::runtime_error("could not start " + arguments.front());
    if (m_process == 0) {
        // execve does not search PATH, and a relative program path is resolved from the folder
        // just entered.
        if (chdir(m_folder.path().c_str()) == 0 && std::freopen("/dev/null", "w", stdout))
            execve(argv[0], argv.data(), environment.data());
        // Leaves without running the parent's exit handlers in the copy. The parent is not told;
        // it finds out when waitForWindow gives up.
        _exit(127);
    }
}

ProbedProgram::~ProbedProgram()
{
    kill(m_process, SIGKILL);
    // Collects the killed process, so that no zombie stays and it has ended before the folders'
    // members are destroyed.
    waitpid(m_process, nullptr, 0);
}

bool ProbedProgram::refresh()
{
    const std::filesystem::path folder(m_folder.path());
    // An old report would end the wait below at once with outdated places. On a timeout the maps
    // keep what the last report gave.
    std::filesystem::remove(folder / ProbeFiles::report);
    // Made afresh each time: a request left from before the probe watched is seen only so.
    std::filesystem::remove(folder / ProbeFiles::request);
    std::ofstream(folder / ProbeFiles::request).close();
    const auto deadline = std::chrono::steady_clock::now() + longestAnswer;
    while (!std::filesystem::exists(folder / ProbeFiles::report)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::ifstream file(folder / ProbeFiles::report);
    std::stringstream text;
    text << file.rdbuf();
    read(text.str());
    return true;
}

void ProbedProgram::read(const std::string &report)
{
    m_windows.clear();
    m_controls.clear();
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        // A line such as "control, save, 40, 12, &Save", with tabs for the commas, is cut at tabs
        // for its first two fields because names may contain spaces. After the numbers one tab is
        // skipped and the rest is the caption; an action line has none, so its text stays empty.
        // Of two entries with one name the later stays.
        std::istringstream fields(line);
        std::string kind;
        std::string name;
        std::getline(fields, kind, '\t');
        std::getline(fields, name, '\t');
        if (kind == "window") {
            Window window{name};
            fields >> window.id >> window.width >> window.height >> window.active;
            m_windows[name] = window;
        } else {
            Place place;
            fields >> place.x >> place.y;
            fields.ignore(1);
            std::getline(fields, place.text);
            m_controls[name] = place;
        }
    }
}

ProbedProgram::Window ProbedProgram::waitForWindow(const std::string &name)
{
    const auto deadline = std::chrono::steady_clock::now() + longestStart;
    while (std::chrono::steady_clock::now() < deadline) {
        if (refresh() && m_windows.count(name))
            return m_windows.at(name);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("the window " + name + " was never shown");
}

const ProbedProgram::Place &ProbedProgram::control(const std::string &name) const
{
    const auto found = m_controls.find(name);
    if (found == m_controls.end())
        throw std::runtime_error("no control or menu item " + name + " is shown");
    return found->second;
}

void ProbedProgram::activate(const std::string &window)
{
    const Window shown = waitForWindow(window);
    // The id comes from the probe's report, and --sync holds the command until the window is
    // active, so that keys sent next reach it.
    const std::string command = "DISPLAY=" + m_display + " xdotool windowactivate --sync " +
                                std::to_string(shown.id) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("could not activate the window " + window);
}
