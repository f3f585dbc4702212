#include "app/SingleInstance.h"

#include <QStandardPaths>

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{
    connect(&m_channel, &LocalChannel::lineReceived, this, &SingleInstance::messageReceived);
}

QString SingleInstance::channelName()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tallowby.channel");
}

bool SingleInstance::handOverToRunning(const QByteArray &message)
{
    return LocalChannel::sendLine(channelName(), message);
}

// Only called when nobody answered on the channel, so a channel found there was left behind by a
// run that crashed, and is taken over.
bool SingleInstance::listen() { return m_channel.listen(channelName()); }
