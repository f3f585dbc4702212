/*
 * Starts an X server, a session bus and a window manager as child processes, waiting for each to
 * be ready before going on. The server comes first because it chooses the display number that the
 * other two receive through DISPLAY. The server and the bus report by writing a line into a pipe,
 * while the window manager is asked repeatedly until it answers. A failure at any step throws,
 * after the processes already started have been stopped. A process id of -1 marks one that was
 * never started.
 */
#include "startup/PrivateDisplay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Starts a program that writes one line on a descriptor once it is ready ("{fd}" in its arguments
// stands for the descriptor's number), and returns that line; empty when the program failed.
std::string startAndReadLine(pid_t &process, const char *const arguments[], const std::string &display)
{
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error(std::string("could not make a pipe for ") + arguments[0]);
    process = fork();
    if (process < 0)
        throw std::runtime_error(std::string("could not start ") + arguments[0]);
    if (process == 0) {
        // The child keeps the write end open across exec, so the new program can write to it by
        // its number.
        close(ready[0]);
        std::vector<std::string> texts;
        for (const char *const *argument = arguments; *argument; ++argument) {
            std::string text = *argument;
            // With descriptor 5, "--print-address={fd}" becomes "--print-address=5".
            if (const auto at = text.find("{fd}"); at != std::string::npos)
                text.replace(at, 4, std::to_string(ready[1]));
            texts.push_back(text);
        }
        std::vector<char *> argv;
        // The pointers are taken only once texts is complete, since a vector that grows moves its
        // strings and would leave earlier pointers dangling.
        for (std::string &text : texts)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        // Set in the child alone, so the benchmark's own environment keeps its display.
        if (!display.empty())
            setenv("DISPLAY", display.c_str(), 1);
        execvp(argv[0], argv.data());
        // Reached only when exec failed. _exit skips the exit handlers and stream buffers copied
        // from the parent, which plain exit would run and flush a second time.
        _exit(127);
    }
    // Without this the parent would hold a write end itself, and the read below would wait for
    // ever if the child died without writing.
    close(ready[1]);
    std::string line;
    char c;
    // Blocks until the line ends or the child's end of the pipe closes; a program that could not
    // be started thus gives an empty line.
    while (read(ready[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(ready[0]);
    return line;
}

void stopProcess(pid_t process)
{
    // More than a shortcut: kill takes 0 as the caller's whole process group and -1 as every
    // process it may signal.
    if (process <= 0)
        return;
    kill(process, SIGTERM);
    // Waits for the process to end and collects it, so no zombie is left and the next one is
    // stopped only afterwards.
    waitpid(process, nullptr, 0);
}

} // namespace

PrivateDisplay::PrivateDisplay()
{
    // The destructor does not run for an object whose constructor threw, so the children must be
    // stopped here.
    try {
        startServer();
        startSessionBus();
        startWindowManager();
    } catch (...) {
        stop();
        throw;
    }
}

PrivateDisplay::~PrivateDisplay()
{
    stop();
}

void PrivateDisplay::startServer()
{
    // -displayfd picks a free display number and writes it once the server takes clients.
    const char *const arguments[] = {"Xvfb", "-displayfd", "{fd}",      "-screen", "0",        "1920x1080x24",
                                     "-dpi", "96",         "-nolisten", "tcp",     "-noreset", nullptr};
    const std::string number = startAndReadLine(m_server, arguments, std::string());
    if (number.empty())
        throw std::runtime_error("Xvfb did not start; is it installed (Debian xvfb)?");
    // A server that reports 7 gives the name ":7".
    m_name = ":" + number;
}

void PrivateDisplay::startSessionBus()
{
    const char *const arguments[] = {"dbus-daemon", "--session", "--nofork", "--print-address={fd}", nullptr};
    m_busAddress = startAndReadLine(m_bus, arguments, m_name);
    if (m_busAddress.empty())
        throw std::runtime_error("the session bus did not start; is dbus-daemon installed?");
}

void PrivateDisplay::startWindowManager()
{
    m_windowManager = fork();
    if (m_windowManager < 0)
        throw std::runtime_error("could not start openbox");
    if (m_windowManager == 0) {
        setenv("DISPLAY", m_name.c_str(), 1);
        // Sends the manager's messages to /dev/null, to keep them out of the benchmark's table.
        if (std::freopen("/dev/null", "w", stdout) && std::freopen("/dev/null", "w", stderr))
            execlp("openbox", "openbox", static_cast<char *>(nullptr));
        _exit(127);
    }
    // The manager is ready once it answers for the desktops, which only a manager does.
    const std::string askDesktop = "DISPLAY=" + m_name + " xdotool get_desktop >/dev/null 2>&1";
    // Asks every 50 ms for up to about ten seconds, on the steady clock so that a change of the
    // system time cannot alter the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::system(askDesktop.c_str()) != 0) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("openbox did not start on the benchmark's display");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void PrivateDisplay::stop()
{
    // In the reverse order of starting, so the server goes last, after the programs that were
    // given its display.
    stopProcess(m_windowManager);
    stopProcess(m_bus);
    stopProcess(m_server);
}
