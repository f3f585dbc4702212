#include "gui/platform/LockFile.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QLockFile writes a few dozen bytes: its process id, program name and host name.
constexpr qint64 largestLock = 1024;
// A lock just being made is empty or half written for a moment.
constexpr qint64 momentMs = 2000;

} // namespace

LockFile::LockFile(const QString &path) : m_path(path), m_lock(path)
{
    m_lock.setStaleLockTime(0);
}

LockFile::Try LockFile::tryLock()
{
    if (m_lock.isLocked())
        return Try::Taken;
    if (!clearWhatCannotBeALock())
        return Try::Unusable;
    return m_lock.tryLock(0) ? Try::Taken : Try::HeldByAnother;
}

bool LockFile::clearWhatCannotBeALock()
{
    const QByteArray name = QFile::encodeName(m_path);
    struct stat status
    {
    };
    bool cleared = true;
    if (::lstat(name.constData(), &status) != 0)
        cleared = errno == ENOENT;
    else if (S_ISDIR(status.st_mode))
        cleared = ::rmdir(name.constData()) == 0;
    else if (!S_ISREG(status.st_mode))
        cleared = ::unlink(name.constData()) == 0;
    else if (isForeignLock(status.st_size, (qint64(std::time(nullptr)) - status.st_mtime) * 1000))
        // Refused while its owner lives and holds it; tryLock then finds it held.
        m_lock.removeStaleLockFile();
    if (!cleared)
        m_failure = QString::fromLocal8Bit(std::strerror(errno));
    return cleared;
}

bool LockFile::isForeignLock(qint64 size, qint64 ageMs) const
{
    if (size > largestLock)
        return true;
    qint64 owner = 0;
    QString host, program;
    if (!m_lock.getLockInfo(&owner, &host, &program))
        return ageMs > momentMs;
    return !host.isEmpty() && host != QSysInfo::machineHostName();
}
