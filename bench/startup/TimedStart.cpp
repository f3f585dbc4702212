/*
 * Runs a program once in a forked child and reads two figures off it. run() makes the scratch
 * folders, builds the child's environment through variablesFor(), forks, and polls until the child
 * ends by itself. The time comes from a file whose path the child gets in an environment variable,
 * the memory from the resource usage filled in when the child is reaped.
 */
#include "startup/TimedStart.h"

#include "startup/ProbeReport.h"
#include "startup/ScratchFolder.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char **environ;

namespace {

// A child still running after this long is killed and the start fails.
constexpr auto longestStart = std::chrono::seconds(30);
const std::string memoryFolder = "/dev/shm";

// The time read from the child's file has this one's start subtracted from it, so both must be
// nanoseconds on the same steady clock.
long long nanosecondsNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// "NAME=value" texts for execve.
std::vector<std::string> environmentTexts(const std::map<std::string, std::string> &variables)
{
    std::vector<std::string> texts;
    for (const auto &[name, value] : variables)
        texts.push_back(name + "=" + value);
    return texts;
}

} // namespace

TimedStart::TimedStart(std::map<std::string, std::string> environment) : m_environment(std::move(environment))
{
}

std::map<std::string, std::string> TimedStart::variablesFor(const std::string &folder,
                                                            const std::string &runtime) const
{
    std::map<std::string, std::string> variables;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        // Without an equals sign, equals + 1 would wrap round to 0 and make the whole text the
        // value, so that case gets an empty one.
        variables[text.substr(0, equals)] =
            equals == std::string::npos ? std::string() : text.substr(equals + 1);
    }
    // Later assignments win: these values replace inherited ones, and the folders set below
    // replace both.
    for (const auto &[name, value] : m_environment)
        variables[name] = value;
    // A start of its own: no running instance to hand over to, no recovery copy, no settings.
    variables["XDG_RUNTIME_DIR"] = runtime;
    variables["XDG_DATA_HOME"] = folder + "/data";
    variables["XDG_CONFIG_HOME"] = folder + "/config";
    variables[ProbeReport::variable] = folder + "/shown";
    return variables;
}

TimedStart::Result TimedStart::run(const std::string &program) const
{
    const ScratchFolder folder;
    // A desktop session's runtime directory is in memory (/run/user/UID is a tmpfs), so the lock
    // written there at every start costs no wait for the disk: the same here.
    const ScratchFolder runtime(memoryFolder);
    const std::map<std::string, std::string> variables = variablesFor(folder.path(), runtime.path());
    std::vector<std::string> texts = environmentTexts(variables);
    std::vector<char *> environment;
    // environment holds bare pointers into texts, so texts must not change or go away before
    // execve. The null pointer added afterwards marks the end of the list.
    for (std::string &text : texts)
        environment.push_back(text.data());
    environment.push_back(nullptr);
    std::string path = program;
    char *arguments[] = {path.data(), nullptr};

    // Read before the fork, so that creating the process and loading the program count as part of
    // the start.
    const long long started = nanosecondsNow();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("could not start " + program);
    if (child == 0) {
        if (chdir(folder.path().c_str()) == 0 && std::freopen("/dev/null", "w", stdout) &&
            std::freopen("/dev/null", "w", stderr))
            execve(arguments[0], arguments, environment.data());
        // Reached only when a step above failed, as execve does not return on success. _exit
        // leaves out the exit handlers and buffered output copied from the parent, and 127 makes
        // the parent throw.
        _exit(127);
    }

    int status = 0;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + longestStart;
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Reaps the killed child, so that no zombie is left behind.
            wait4(child, &status, 0, &usage);
            throw std::runtime_error(program + " never showed its main window");
        }
        // The pause delays only noticing the end, not the measured time, which the child's file
        // holds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not end cleanly");
    long long shown = 0;
    if (!(std::ifstream(variables.at(ProbeReport::variable)) >> shown))
        throw std::runtime_error(program + " did not report its main window; is the probe plugin found?");
    // Linux gives ru_maxrss in units of 1024 bytes: 51200 becomes 52428800 bytes, or 50 MiB.
    return {static_cast<double>(shown - started) * 1e-9, static_cast<double>(usage.ru_maxrss) * 1024};
}
