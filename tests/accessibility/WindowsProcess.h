#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The windows' own process, started from the listener's: it takes one command a line and answers
// each with lines closed by a line holding a dot.
class WindowsProcess
{
public:
    explicit WindowsProcess(const std::string &program);
    ~WindowsProcess();
    WindowsProcess(const WindowsProcess &) = delete;
    WindowsProcess &operator=(const WindowsProcess &) = delete;

    pid_t pid() const { return m_pid; }
    // The answer's lines; empty when the process is gone or took longer than a minute.
    std::vector<std::string> ask(const std::string &command);
    // The one-line answer.
    std::string askLine(const std::string &command);

private:
    std::vector<std::string> readAnswer();

    pid_t m_pid = -1;
    int m_commands = -1;
    int m_answers = -1;
    std::string m_read;
};
