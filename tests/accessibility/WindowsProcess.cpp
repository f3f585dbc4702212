#include "accessibility/WindowsProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

WindowsProcess::WindowsProcess(const std::string &program)
{
    // Windows that are gone must fail a command, not end the listener.
    signal(SIGPIPE, SIG_IGN);
    int commands[2];
    int answers[2];
    if (pipe(commands) != 0 || pipe(answers) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        dup2(commands[0], STDIN_FILENO);
        dup2(answers[1], STDOUT_FILENO);
        for (int end : {commands[0], commands[1], answers[0], answers[1]})
            close(end);
        // The windows are no test of their own.
        for (const char *variable : {"GTEST_FILTER", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"})
            unsetenv(variable);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(commands[0]);
    close(answers[1]);
    m_commands = commands[1];
    m_answers = answers[0];
    readAnswer();
}

WindowsProcess::~WindowsProcess()
{
    const std::string quit = "quit\n";
    if (m_pid > 0 && write(m_commands, quit.data(), quit.size()) < 0)
        kill(m_pid, SIGTERM);
    for (int end : {m_commands, m_answers})
        if (end >= 0)
            close(end);
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
}

std::vector<std::string> WindowsProcess::ask(const std::string &command)
{
    const std::string line = command + '\n';
    if (m_pid <= 0 || write(m_commands, line.data(), line.size()) != ssize_t(line.size()))
        return {};
    return readAnswer();
}

std::string WindowsProcess::askLine(const std::string &command)
{
    const std::vector<std::string> answer = ask(command);
    return answer.empty() ? std::string() : answer.front();
}

std::vector<std::string> WindowsProcess::readAnswer()
{
    std::vector<std::string> lines;
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < end) {
        for (std::size_t at; (at = m_read.find('\n')) != std::string::npos;) {
            const std::string line = m_read.substr(0, at);
            m_read.erase(0, at + 1);
            if (line == ".")
                return lines;
            lines.push_back(line);
        }
        // The reader's events wait meanwhile: one that made it ask the windows something while they
        // wait for it to take a long answer would hold both until the bus gave up.
        pollfd answers{m_answers, POLLIN, 0};
        if (poll(&answers, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = read(m_answers, buffer, sizeof buffer);
        if (count <= 0)
            return {};
        m_read.append(buffer, std::size_t(count));
    }
    // An answer that never came would be taken for the next one's: the windows are done with.
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    return {};
}
