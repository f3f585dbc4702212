#pragma once

#include "core/instance/HandOverReader.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <deque>

// A local socket that takes one message from each connection and answers it once taken: how a
// later start of the program speaks to the running one. Nothing a connection does can use up the
// program's descriptors or its time: connections are capped well below the descriptor limit, the
// oldest unfinished one makes room for a new one, and one that is silent too long is dropped.
// A plain Unix socket that the event loop watches: Qt's local socket would bring Qt Network, and
// loading it with the Kerberos, proxy and resolver libraries it needs took 4 % of every start.
class LocalChannel : public QObject
{
    Q_OBJECT

public:
    // How long a connection may take to send its whole message.
    static constexpr int silenceLimitMs = 3000;

    explicit LocalChannel(int connectionCap = defaultConnectionCap(), QObject *parent = nullptr);
    ~LocalChannel() override;

    // Sends the message and waits until the deadline for the channel at path to have taken it;
    // false when nobody took it.
    static bool send(const QString &path, const HandOverMessage &message, QDeadlineTimer deadline);
    // Listens at path, user-only. Whatever is there is replaced, so only the one that holds the
    // program's lock may call it.
    bool listen(const QString &path);
    QString errorString() const { return m_error; }

    // An eighth of the descriptors this process may open, between 8 and 256.
    static int defaultConnectionCap();

signals:
    void messageReceived(const HandOverMessage &message);

private:
    struct Connection
    {
        int socket = -1;
        QSocketNotifier *readable = nullptr;
        HandOverReader reader;
        QDeadlineTimer silence;
    };

    void acceptConnections();
    void readFrom(const QSocketNotifier *readable);
    void watch();
    void drop(const std::deque<Connection>::iterator &connection);
    // Stops listening and removes the socket's file.
    void close();

    int m_server = -1;
    QSocketNotifier m_serverReadable{QSocketNotifier::Read};
    QString m_path;
    QString m_error;
    QTimer m_watch;
    int m_cap;
    // Oldest first.
    std::deque<Connection> m_connections;
};
