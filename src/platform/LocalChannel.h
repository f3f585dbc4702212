#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>

class QSocketNotifier;

// A local socket only its user can reach, that takes one line from each connection: how a later
// start of the program speaks to the running one. Plain POSIX sockets, so the program needs no
// network library to start.
class LocalChannel : public QObject
{
    Q_OBJECT

public:
    explicit LocalChannel(QObject *parent = nullptr);
    ~LocalChannel() override;

    // Sends one line to the channel at path; false when nobody listens there.
    static bool sendLine(const QString &path, const QByteArray &line);
    // Listens at path, taking the place of whatever is there.
    bool listen(const QString &path);

signals:
    void lineReceived(const QByteArray &line);

private:
    struct Connection {
        QByteArray received;
        QSocketNotifier *notifier = nullptr;
    };

    void acceptConnections();
    void readFrom(int socket);
    void closeConnection(int socket);

    int m_listener = -1;
    QByteArray m_path;
    QSocketNotifier *m_listenerNotifier = nullptr;
    std::map<int, Connection> m_connections;
};
