#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe that nobody else reads or writes. A program that opens it and waits would hang the
// test for good, so after a grace second a watcher lets any waiting reader or writer go on (by
// opening the other end) and remembers that one waited. A program that only looks and closes at once
// is long gone by then.
class NamedPipe
{
public:
    explicit NamedPipe(std::string path) : m_name(std::move(path))
    {
        // A writer let go finds the pipe closed again; that must fail its write, not end the test.
        std::signal(SIGPIPE, SIG_IGN);
        m_made = mkfifo(m_name.c_str(), 0600) == 0;
        if (m_made)
            m_watcher = std::thread([this] { watch(); });
    }
    ~NamedPipe()
    {
        m_stop = true;
        if (m_watcher.joinable())
            m_watcher.join();
        if (m_made)
            unlink(m_name.c_str());
    }
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool made() const { return m_made; }
    bool readerWaited() const { return m_readerWaited; }
    bool writerWaited() const { return m_writerWaited; }

private:
    void watch()
    {
        using namespace std::chrono;
        const auto graceEnds = steady_clock::now() + seconds(1);
        while (!m_stop) {
            std::this_thread::sleep_for(milliseconds(20));
            if (steady_clock::now() >= graceEnds) {
                releaseReader();
                releaseWriter();
            }
        }
    }
    // Opening for writing without waiting succeeds only while someone has the pipe open for reading.
    void releaseReader()
    {
        const int writer = ::open(m_name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            m_readerWaited = true;
            ::close(writer);
        }
    }
    // A read that would wait (rather than meet the end) means someone has the pipe open for writing;
    // what is written is drained for a while so the writer is not stuck on a full pipe either.
    void releaseWriter()
    {
        const int reader = ::open(m_name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader < 0)
            return;
        const auto drainEnds = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(reader, buffer, sizeof buffer);
            if (got == 0 || (got < 0 && errno != EAGAIN) || std::chrono::steady_clock::now() > drainEnds)
                break;
            m_writerWaited = true;
            if (got < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::close(reader);
    }

    std::string m_name;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_readerWaited{false};
    std::atomic<bool> m_writerWaited{false};
    std::thread m_watcher;
};
