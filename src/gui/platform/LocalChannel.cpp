#include "gui/platform/LocalChannel.h"

#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// The one byte that tells the sender its message was taken.
constexpr char taken = HandOverMessage::end;
// Connections the system may hold for the channel before it accepts them, as Qt's local server.
constexpr int waitingConnections = 50;
// A channel whose queue is full refuses a connection at once: it is asked again this much later.
constexpr int fullQueuePauseMs = 10;

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

std::optional<sockaddr_un> addressOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return address;
}

const sockaddr *asAddress(const sockaddr_un &address)
{
    return reinterpret_cast<const sockaddr *>(&address);
}

// Until the socket can take or give bytes; false once the deadline has passed.
bool ready(int socket, short events, const QDeadlineTimer &deadline)
{
    pollfd watched{socket, events, 0};
    int result = 0;
    do
        result = ::poll(&watched, 1, remainingMs(deadline));
    while (result < 0 && errno == EINTR);
    return result > 0;
}

bool connectBefore(int socket, const sockaddr_un &address, const QDeadlineTimer &deadline)
{
    while (::connect(socket, asAddress(address), sizeof address) != 0) {
        // Anything else: nobody listens there.
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired())
            return false;
        QThread::msleep(std::min(fullQueuePauseMs, remainingMs(deadline)));
    }
    return true;
}

bool sendBefore(int socket, const std::string &bytes, const QDeadlineTimer &deadline)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count > 0)
            sent += std::size_t(count);
        else if (errno != EINTR && (errno != EAGAIN || !ready(socket, POLLOUT, deadline)))
            return false;
    }
    return true;
}

// Nothing when the channel closed without an answer or the deadline passed.
std::optional<char> answerBefore(int socket, const QDeadlineTimer &deadline)
{
    for (;;) {
        char answer = 0;
        const ssize_t count = ::recv(socket, &answer, 1, 0);
        if (count == 1)
            return answer;
        if (count == 0 || (errno != EINTR && (errno != EAGAIN || !ready(socket, POLLIN, deadline))))
            return std::nullopt;
    }
}

} // namespace

LocalChannel::LocalChannel(int connectionCap, QObject *parent)
    : QObject(parent), m_cap(std::max(connectionCap, 1))
{
    connect(&m_serverReadable, &QSocketNotifier::activated, this, &LocalChannel::acceptConnections);
    // Also how a channel that closed itself is noticed (see acceptConnections).
    m_watch.setInterval(1000);
    m_watch.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_watch, &QTimer::timeout, this, &LocalChannel::watch);
}

LocalChannel::~LocalChannel()
{
    while (!m_connections.empty())
        drop(m_connections.begin());
    close();
}

int LocalChannel::defaultConnectionCap()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 256;
    return int(std::clamp<rlim_t>(limit.rlim_cur / 8, 8, 256));
}

bool LocalChannel::send(const QString &path, const HandOverMessage &message, QDeadlineTimer deadline)
{
    const std::optional<sockaddr_un> address = addressOf(path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const auto closing = qScopeGuard([socket] {
        if (socket >= 0)
            ::close(socket);
    });
    return address && socket >= 0 && connectBefore(socket, *address, deadline) &&
           sendBefore(socket, message.encode(), deadline) && answerBefore(socket, deadline) == taken;
}

bool LocalChannel::listen(const QString &path)
{
    m_path = path;
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) {
        m_error = QStringLiteral("the name is too long for a local socket");
        return false;
    }
    QFile::remove(path);
    m_server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The socket sits in a folder only the user can enter; it is made the user's alone as well.
    if (m_server < 0 || ::bind(m_server, asAddress(*address), sizeof *address) != 0 ||
        ::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(m_server, waitingConnections) != 0) {
        m_error = qt_error_string(errno);
        close();
        return false;
    }
    m_serverReadable.setSocket(m_server);
    m_serverReadable.setEnabled(true);
    m_watch.start();
    return true;
}

void LocalChannel::acceptConnections()
{
    for (;;) {
        const int socket = ::accept4(m_server, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            // An accept that failed for want of a descriptor would fail again each time the
            // socket is ready: the channel closes, and listens again at the next watch.
            if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED)
                close();
            return;
        }
        // Every connection held has not sent its message yet; the oldest has had longest.
        if (int(m_connections.size()) >= m_cap)
            drop(m_connections.begin());
        auto *readable = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        m_connections.push_back({socket, readable, HandOverReader(), QDeadlineTimer(silenceLimitMs)});
        connect(readable, &QSocketNotifier::activated, this, [this, readable] { readFrom(readable); });
        readFrom(readable);
    }
}

void LocalChannel::readFrom(const QSocketNotifier *readable)
{
    const auto found =
        std::find_if(m_connections.begin(), m_connections.end(),
                     [readable](const Connection &connection) { return connection.readable == readable; });
    if (found == m_connections.end())
        return;
    char buffer[4096];
    HandOverReader::State state = HandOverReader::State::Waiting;
    bool ended = false;
    while (state == HandOverReader::State::Waiting && !ended) {
        const ssize_t count = ::recv(found->socket, buffer, sizeof buffer, 0);
        if (count > 0)
            state = found->reader.take(buffer, std::size_t(count));
        else if (count == 0 || errno != EINTR) {
            // Nothing more for now, or nothing more ever.
            if (count < 0 && errno == EAGAIN)
                return;
            ended = true;
        }
    }
    const std::optional<HandOverMessage> message = found->reader.message();
    if (message)
        ::send(found->socket, &taken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    drop(found);
    if (message)
        emit messageReceived(*message);
}

void LocalChannel::watch()
{
    while (!m_connections.empty() && m_connections.front().silence.hasExpired())
        drop(m_connections.begin());
    if (m_server < 0)
        listen(m_path);
}

void LocalChannel::drop(const std::deque<Connection>::iterator &connection)
{
    // The notifier may be the one whose signal is being handled, so it goes once that is done.
    connection->readable->setEnabled(false);
    connection->readable->deleteLater();
    ::close(connection->socket);
    m_connections.erase(connection);
}

void LocalChannel::close()
{
    if (m_server < 0)
        return;
    m_serverReadable.setSocket(-1);
    ::close(m_server);
    m_server = -1;
    QFile::remove(m_path);
}
