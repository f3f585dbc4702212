/*
 * Passes single lines between programs through a Unix-domain socket, one line per connection. The
 * sending side opens a blocking socket, writes the line with a newline and closes. The listening
 * side is non-blocking and driven by the event loop: a notifier on the listener leads to
 * acceptConnections, which gives each connection its own notifier and an entry in m_connections.
 * There readFrom gathers bytes until a newline arrives, then closes the connection and emits the
 * line.
 */
#include "platform/LocalChannel.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A line longer than any message the program sends is not a message.
constexpr qsizetype longestLine = 64 * 1024;
constexpr int listenBacklog = 16;

bool toAddress(const QByteArray &path, sockaddr_un &address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    // A path that exactly fills sun_path is refused, because a closing zero byte must fit too; the
    // zeroed structure supplies it.
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

} // namespace

LocalChannel::LocalChannel(QObject *parent) : QObject(parent) {}

LocalChannel::~LocalChannel()
{
    for (auto &[socket, connection] : m_connections)
        ::close(socket);
    // A successful listen sets m_listener and m_path together, so the socket file is removed only
    // by the channel that listened on it.
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(m_path.constData());
    }
}

bool LocalChannel::sendLine(const QString &path, const QByteArray &line)
{
    sockaddr_un address;
    if (!toAddress(QFile::encodeName(path), address))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // A running program that does not take the line within a second is not answering.
    const timeval timeout{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    bool sent = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    const QByteArray data = line + '\n';
    for (qsizetype done = 0; sent && done < data.size();) {
        // A stream socket may take only part of the data, so each round resumes at done.
        // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE, which would by
        // default end the program.
        const ssize_t written = ::send(socket, data.constData() + done, std::size_t(data.size() - done), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        // A failure adds -1 to done, but sent is then false and ends the loop.
        sent = written > 0;
        done += written;
    }
    ::close(socket);
    return sent;
}

bool LocalChannel::listen(const QString &path)
{
    const QByteArray target = QFile::encodeName(path);
    sockaddr_un address;
    if (!toAddress(target, address))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    auto bindTo = [&] { return ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0; };
    // What is there is left over from a run nobody answers for any more.
    const bool bound = bindTo() || (errno == EADDRINUSE && ::unlink(target.constData()) == 0 && bindTo());
    // The runtime directory is the user's own already; the socket is made the user's alone too.
    if (!bound || ::chmod(target.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket, listenBacklog) != 0) {
        // Binding creates the socket file, so a failure after it has to remove that file again.
        if (bound)
            ::unlink(target.constData());
        ::close(socket);
        return false;
    }
    m_listener = socket;
    m_path = target;
    m_listenerNotifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this, &LocalChannel::acceptConnections);
    return true;
}

void LocalChannel::acceptConnections()
{
    // One activation may stand for several waiting connections; the loop takes them until the
    // non-blocking accept4 fails with none left.
    for (;;) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        auto *notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, socket] { readFrom(socket); });
        m_connections[socket].notifier = notifier;
        // The line may be there already.
        readFrom(socket);
    }
}

void LocalChannel::readFrom(int socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    QByteArray &received = found->second.received;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(socket, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // Zero means the sender closed before any newline came; the partial line is dropped.
        if (count <= 0) {
            closeConnection(socket);
            return;
        }
        received.append(buffer, count);
        const qsizetype end = received.indexOf('\n');
        if (end >= 0) {
            // The line must be copied out first: closeConnection erases the entry that received
            // refers to. Bytes after the newline are discarded.
            const QByteArray line = received.left(end);
            closeConnection(socket);
            emit lineReceived(line);
            return;
        }
        if (received.size() > longestLine) {
            closeConnection(socket);
            return;
        }
    }
}

void LocalChannel::closeConnection(int socket)
{
    // The socket must still have its entry, as the result is used unchecked.
    const auto found = m_connections.find(socket);
    // The notifier may be the one whose signal is being handled: it goes once that is done.
    found->second.notifier->setEnabled(false);
    found->second.notifier->deleteLater();
    m_connections.erase(found);
    ::close(socket);
}
