#include "gui/platform/LocalChannel.h"

#include <QFile>
#include <QLocalSocket>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

// The one byte that tells the sender its message was taken.
constexpr char taken = HandOverMessage::end;

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

} // namespace

LocalChannel::LocalChannel(int connectionCap, QObject *parent)
    : QObject(parent), m_cap(std::max(connectionCap, 1))
{
    connect(&m_server, &QLocalServer::newConnection, this, &LocalChannel::acceptConnections);
    // Also how a server that closed itself is noticed: on a failed accept Qt closes it and
    // removes the socket file.
    m_watch.setInterval(1000);
    m_watch.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_watch, &QTimer::timeout, this, &LocalChannel::watch);
}

LocalChannel::~LocalChannel()
{
    while (!m_connections.empty())
        drop(m_connections.begin());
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
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return false;
    const std::string bytes = message.encode();
    socket.write(bytes.data(), qint64(bytes.size()));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    while (socket.bytesAvailable() == 0)
        if (!socket.waitForReadyRead(remainingMs(deadline)))
            return false;
    char answer = 1;
    return socket.read(&answer, 1) == 1 && answer == taken;
}

bool LocalChannel::listen(const QString &path)
{
    m_path = path;
    QLocalServer::removeServer(path);
    // The socket sits in a folder only the user can enter; it is made the user's alone as well.
    if (!m_server.listen(path) || ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) != 0) {
        m_server.close();
        return false;
    }
    m_watch.start();
    return true;
}

void LocalChannel::acceptConnections()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // Every connection held has not sent its message yet; the oldest has had longest.
        if (int(m_connections.size()) >= m_cap)
            drop(m_connections.begin());
        m_connections.push_back({socket, HandOverReader(), QDeadlineTimer(silenceLimitMs)});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { readFrom(socket); });
        readFrom(socket);
    }
}

void LocalChannel::readFrom(QLocalSocket *socket)
{
    const auto found =
        std::find_if(m_connections.begin(), m_connections.end(),
                     [socket](const Connection &connection) { return connection.socket == socket; });
    if (found == m_connections.end())
        return;
    char buffer[4096];
    HandOverReader::State state = HandOverReader::State::Waiting;
    while (state == HandOverReader::State::Waiting && socket->bytesAvailable() > 0) {
        const qint64 count = socket->read(buffer, sizeof buffer);
        if (count <= 0)
            break;
        state = found->reader.take(buffer, std::size_t(count));
    }
    if (state == HandOverReader::State::Waiting && socket->state() == QLocalSocket::ConnectedState)
        return;
    const std::optional<HandOverMessage> message = found->reader.message();
    if (message) {
        socket->write(&taken, 1);
        socket->flush();
    }
    drop(found);
    if (message)
        emit messageReceived(*message);
}

void LocalChannel::watch()
{
    while (!m_connections.empty() && m_connections.front().silence.hasExpired())
        drop(m_connections.begin());
    if (!m_server.isListening())
        listen(m_path);
}

void LocalChannel::drop(const std::deque<Connection>::iterator &connection)
{
    QLocalSocket *socket = connection->socket;
    m_connections.erase(connection);
    socket->disconnect(this);
    // Sends what is still to be sent, then closes; the socket may be the one whose signal is
    // being handled, so it goes once that is done.
    socket->disconnectFromServer();
    socket->deleteLater();
}
