#pragma once

#include "core/instance/HandOverMessage.h"
#include "gui/platform/LocalChannel.h"
#include "gui/platform/LockFile.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// One program per user, even when several start at once: whichever start takes the lock in the
// user's runtime directory serves, and every other start hands its message over and ends. Only
// that user may reach the channel.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Start { Serving, HandedOver, Failed };

    // How long a start keeps trying when it can neither take the lock nor reach the one that
    // holds it (that one is just starting or just ending).
    static constexpr int patienceMs = 5000;

    explicit SingleInstance(QObject *parent = nullptr);

    Start start(const HandOverMessage &message);
    // Why the start failed, in words for the user.
    QString failure() const { return m_failure; }

    // Where the lock and the socket live: the runtime directory, or, when its path is too long for
    // a socket, a short folder of the user's own under /tmp, one per runtime directory. Nothing
    // when no such folder can be had; failure says why.
    static std::optional<QString> channelFolder(QString &failure);
    // A flood of connections must find the channel's cap, not the descriptor limit.
    static void raiseDescriptorLimit();

signals:
    void messageReceived(const HandOverMessage &message);

private:
    bool serve(const QString &socketPath);

    // Declared before the channel, so the channel closes before the lock is given up.
    std::unique_ptr<LockFile> m_lock;
    LocalChannel m_channel;
    QString m_failure;
};
