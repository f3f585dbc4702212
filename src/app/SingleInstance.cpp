#include "app/SingleInstance.h"

#include <QLocalSocket>
#include <QStandardPaths>

namespace {
constexpr int timeoutMs = 1000;
}

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
}

QString SingleInstance::channelName()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tallowby.channel");
}

bool SingleInstance::handOverToRunning(const QByteArray &message)
{
    QLocalSocket socket;
    socket.connectToServer(channelName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running instance closes the connection once it has read the line.
    socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen()
{
    if (m_server.listen(channelName()))
        return true;
    // A channel left behind by a run that crashed: nobody answered on it, so take it over.
    QLocalServer::removeServer(channelName());
    return m_server.listen(channelName());
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        // The line may have arrived before the connection above was made.
        readMessage(socket);
    }
}

void SingleInstance::readMessage(QLocalSocket *socket)
{
    if (!socket->canReadLine())
        return;
    const QByteArray message = socket->readLine().trimmed();
    socket->disconnectFromServer();
    emit messageReceived(message);
}
