#pragma once

#include "platform/LocalChannel.h"

#include <QObject>

// One program per user: a later start asks the running one to come forward and then ends.
// The channel lives in the user's runtime directory and only that user may connect.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);

    // True when a running instance took the message; this instance should then end.
    bool handOverToRunning(const QByteArray &message);
    // Starts answering later starts.
    bool listen();

    static QString channelName();

signals:
    void messageReceived(const QByteArray &message);

private:
    LocalChannel m_channel;
};
