#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe that nobody writes to. A program that opens it and waits would hang the test for good,
// so after a grace second a watcher opens it for writing whenever a reader is on it (which lets the
// reader go on, to an empty read) and remembers that one waited. A reader that only looks and closes
// at once is long gone by then.
class NamedPipe
{
public:
    explicit NamedPipe(const QString &path) : m_name(QFile::encodeName(path))
    {
        m_made = mkfifo(m_name.constData(), 0600) == 0;
        if (m_made)
            m_watcher = std::thread([this] { watch(); });
    }
    ~NamedPipe()
    {
        m_stop = true;
        if (m_watcher.joinable())
            m_watcher.join();
        if (m_made)
            unlink(m_name.constData());
    }
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool made() const { return m_made; }
    bool readerWaited() const { return m_readerWaited; }

private:
    void watch()
    {
        using namespace std::chrono;
        const auto graceEnds = steady_clock::now() + seconds(1);
        while (!m_stop) {
            std::this_thread::sleep_for(milliseconds(20));
            if (steady_clock::now() < graceEnds)
                continue;
            const int writer = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                m_readerWaited = true;
                ::close(writer);
            }
        }
    }

    QByteArray m_name;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_readerWaited{false};
    std::thread m_watcher;
};
