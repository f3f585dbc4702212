/*
 * Decides whether this process serves or passes its message to one that already does. start()
 * settles on a folder, then alternates between sending to the socket there and trying the lock,
 * until one succeeds, the lock proves unusable or the patience runs out. Only the holder of the
 * lock goes on to listen, and what reaches its channel comes out again as messageReceived. Each
 * way to Start::Failed leaves its reason in m_failure first.
 */
#include "gui/app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Info lines are off at this threshold, so the "handed over" lines show only once a logging rule
// enables them.
Q_LOGGING_CATEGORY(instanceLog, "tallowby.instance", QtWarningMsg)

const QString socketName = QStringLiteral("tallowby.channel");
const QString lockName = QStringLiteral("tallowby.lock");
constexpr int retryPauseMs = 50;

bool fitsASocketAddress(const QString &path)
{
    // Counted in encoded bytes, since one character may take several. The strict comparison leaves
    // a byte for the closing null: an array of 108 takes a path of 107.
    return std::size_t(QFile::encodeName(path).size()) < sizeof(sockaddr_un::sun_path);
}

// Made here if missing; taken only when it is a real folder of this user that nobody else may
// enter, so nobody else can put a socket or a lock there for it.
bool isPrivateFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // A folder left by an earlier start is no failure here; the checks below judge it like a new
    // one.
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat status
    {
    };
    // lstat does not follow a symbolic link, so a link to a folder is refused. The mask takes in
    // the special bits too: 0700 passes, 0750 and 01700 do not.
    return ::lstat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 07777) == S_IRWXU;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{
    connect(&m_channel, &LocalChannel::messageReceived, this, [this](const HandOverMessage &message) {
        qCInfo(instanceLog).noquote()
            << "handed over:"
            << (message.kind == HandOverMessage::Kind::Open ? QString::fromStdString(message.file)
                                                            : QStringLiteral("activate"));
        emit messageReceived(message);
    });
}

std::optional<QString> SingleInstance::channelFolder(QString &failure)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        failure = QStringLiteral("there is no runtime directory for this user");
        return std::nullopt;
    }
    if (fitsASocketAddress(runtime + QLatin1Char('/') + socketName))
        return runtime;
    // The same runtime path gives the same folder, so separate starts meet there. Sixteen hex
    // digits keep it short: for user 1000 the socket path comes to 52 bytes.
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(runtime), QCryptographicHash::Sha256).toHex().left(16);
    const QString folder =
        QStringLiteral("/tmp/tallowby-%1-%2").arg(::geteuid()).arg(QString::fromLatin1(hash));
    if (!isPrivateFolder(folder)) {
        failure = folder + QStringLiteral(" is not a private folder of this user");
        return std::nullopt;
    }
    return folder;
}

void SingleInstance::raiseDescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

SingleInstance::Start SingleInstance::start(const HandOverMessage &message)
{
    const std::optional<QString> folder = channelFolder(m_failure);
    if (!folder)
        return Start::Failed;
    const QString socketPath = *folder + QLatin1Char('/') + socketName;
    const QString lockPath = *folder + QLatin1Char('/') + lockName;
    // Held for the whole run: only a dead owner makes it stale, never its age.
    m_lock = std::make_unique<LockFile>(lockPath);
    // One deadline for all rounds; a new one in each would let the loop run on without end.
    const QDeadlineTimer patience(patienceMs);
    for (;;) {
        // Sent before the lock is tried, so a serving process gets the message at once. When the
        // holder is not listening yet, the next round sends again.
        if (LocalChannel::send(socketPath, message, patience))
            return Start::HandedOver;
        switch (m_lock->tryLock()) {
        case LockFile::Try::Taken:
            return serve(socketPath) ? Start::Serving : Start::Failed;
        case LockFile::Try::Unusable:
            m_failure = QStringLiteral("cannot use the lock file %1: %2").arg(lockPath, m_lock->failure());
            return Start::Failed;
        case LockFile::Try::HeldByAnother:
            break;
        }
        if (patience.hasExpired()) {
            m_failure = QStringLiteral("the running Tallowby does not answer; try again in a moment");
            return Start::Failed;
        }
        QThread::msleep(retryPauseMs);
    }
}

bool SingleInstance::serve(const QString &socketPath)
{
    if (m_channel.listen(socketPath))
        return true;
    m_failure = QStringLiteral("cannot listen at %1: %2").arg(socketPath, m_channel.errorString());
    return false;
}
