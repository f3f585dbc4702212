#include "gui/platform/OutputFile.h"

#include "core/export/OutputDescriptor.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Symbolic links are followed by hand, so a link to a name that does not exist yet leads to
// that name too; the kernel's own limit on a chain of links is 40.
QString followLinks(const QString &path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = QDir::cleanPath(info.symLinkTarget());
    }
    return target;
}

bool isWrittenInPlace(mode_t mode)
{
    return S_ISFIFO(mode) || S_ISCHR(mode);
}

bool failed(const QString &path, const QString &reason)
{
    qWarning().noquote() << "could not write" << path << "-" << reason;
    return false;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

OutputFile::OutputFile(const QString &path) : m_path(path) {}

OutputFile::~OutputFile()
{
    if (m_ownsDescriptor)
        ::close(m_descriptor);
}

bool OutputFile::open()
{
    if (const std::optional<int> descriptor =
            OutputDescriptor::named(QDir::cleanPath(m_path).toStdString())) {
        m_descriptor = *descriptor;
        const int flags = ::fcntl(m_descriptor, F_GETFL);
        if (flags < 0)
            return failed(m_path, systemError());
        return (flags & O_ACCMODE) != O_RDONLY || failed(m_path, QStringLiteral("open for reading only"));
    }
    const QString target = followLinks(m_path);
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(target).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (!isWrittenInPlace(status.st_mode))
            return failed(m_path, QStringLiteral("neither a file nor a pipe or character device"));
        return openInPlace(target);
    }
    m_file = std::make_unique<QSaveFile>(target);
    return m_file->open(QIODevice::WriteOnly) || failed(m_path, m_file->errorString());
}

// Opened without creating anything, and checked again once open: what was a FIFO a moment ago
// may have been replaced by a regular file, which must not be written over in place.
bool OutputFile::openInPlace(const QString &target)
{
    const int descriptor = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return failed(m_path, systemError());
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0 || !isWrittenInPlace(status.st_mode)) {
        ::close(descriptor);
        return failed(m_path, QStringLiteral("replaced while it was opened"));
    }
    m_descriptor = descriptor;
    m_ownsDescriptor = true;
    return true;
}

bool OutputFile::write(const char *data, qint64 size)
{
    if (m_file)
        return m_file->write(data, size) == size || failed(m_path, m_file->errorString());
    // A pipe takes what it has room for; the rest is written after it.
    while (size > 0 && !m_failed) {
        const ssize_t written = ::write(m_descriptor, data, std::size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_failed = true;
            failed(m_path, written < 0 ? systemError() : QStringLiteral("nothing was written"));
        } else {
            data += written;
            size -= written;
        }
    }
    return !m_failed;
}

bool OutputFile::commit()
{
    if (m_file)
        return m_file->commit() || failed(m_path, m_file->errorString());
    // A failed write has been logged already.
    if (m_failed || m_descriptor < 0)
        return false;
    if (!m_ownsDescriptor)
        return true;
    m_ownsDescriptor = false;
    return ::close(m_descriptor) == 0 || failed(m_path, systemError());
}
