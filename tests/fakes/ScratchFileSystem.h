#pragma once

#include "fakes/ChildTestRun.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

// A small file system of a test's own, in the private mount namespace of a ChildTestRun, so the
// test can fill it or make it read-only. Nothing outside the child ever sees it.
class ScratchFileSystem
{
public:
    static constexpr const char *options = "size=4m";

    ScratchFileSystem()
    {
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options) == 0)
            m_mounted = true;
        else
            m_failure =
                QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~ScratchFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    ScratchFileSystem(const ScratchFileSystem &) = delete;
    ScratchFileSystem &operator=(const ScratchFileSystem &) = delete;

    // For a test on a scratch file system. In the parent the test is run again in a child with a
    // mount namespace of its own and judged by it: nothing is returned. In the child, the file
    // system, or nothing (the test skipped) where it cannot be mounted.
    static std::unique_ptr<ScratchFileSystem> inChild()
    {
        if (!ChildTestRun::here({"unshare", "--mount", "--propagation", "private"}))
            return nullptr;
        auto disk = std::make_unique<ScratchFileSystem>();
        if (disk->mounted())
            return disk;
        [&] { GTEST_SKIP() << disk->failure().toStdString(); }();
        return nullptr;
    }

    bool mounted() const { return m_mounted; }
    const QString &failure() const { return m_failure; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString path() const { return m_dir.path(); }

    bool makeReadOnly()
    {
        return ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       options) == 0;
    }
    // Fills the file system but for `bytes` (whole pages, as tmpfs counts them).
    bool leaveFree(qint64 bytes)
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'f');
        qint64 size = 0;
        while (filler.write(page) == page.size())
            size += page.size();
        return filler.resize(size - bytes);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_failure;
};
