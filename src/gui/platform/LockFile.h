#pragma once

#include <QLockFile>
#include <QString>

// A QLockFile that nothing standing at its name can freeze or keep from ever being taken. Held for
// a whole run, it is stale only once its owner is dead, never by age (stale time 0). QLockFile reads
// whatever is at the name and cannot be told not to wait: a FIFO blocks it for good, a link to
// /dev/zero fills the memory, and an empty or garbled file, a directory or another host's lock it
// never takes. So before each try what stands there is looked at with lstat: anything but a
// regular file is removed (a directory only when empty), and a file that cannot be a lock of ours
// (larger than 1 KiB, unreadable as a lock and older than a moment, or another host's) is removed
// through QLockFile, which refuses while an owner lives and holds it.
class LockFile
{
public:
    enum class Try { Taken, HeldByAnother, Unusable };

    explicit LockFile(const QString &path);

    Try tryLock();
    bool isLocked() const { return m_lock.isLocked(); }
    // Why it is unusable: what stands at the name can be neither taken nor removed.
    const QString &failure() const { return m_failure; }

private:
    bool clearWhatCannotBeALock();
    bool isForeignLock(qint64 size, qint64 ageMs) const;

    QString m_path;
    QLockFile m_lock;
    QString m_failure;
};
