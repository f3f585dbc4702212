#include "gui/platform/OutputFile.h"

#include "core/document/DescriptorWriter.h"
#include "core/export/OutputDescriptor.h"
#include "gui/platform/SafeSaveFile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kernel's own limit on a chain of symbolic links.
constexpr int linkLimit = 40;

// Symbolic links are followed by hand, so a link to a name that does not exist yet leads to
// that name too. A chain still on a link at the limit is a loop, as the kernel would call it.
std::optional<QString> followLinks(const QString &path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < linkLimit; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = QDir::cleanPath(info.symLinkTarget());
    }
    return QFileInfo(target).isSymLink() ? std::nullopt : std::optional<QString>(target);
}

bool isWrittenInPlace(mode_t mode)
{
    return S_ISFIFO(mode) || S_ISCHR(mode);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

OutputFile::OutputFile(const QString &path) : m_path(path) {}

OutputFile::~OutputFile()
{
    if (m_ownsDescriptor)
        ::close(m_descriptor);
}

bool OutputFile::failed(const QString &reason)
{
    m_failure = reason;
    qWarning().noquote() << "could not write" << m_path << "-" << reason;
    return false;
}

bool OutputFile::savedFileFailed()
{
    m_failure = m_file->failure();
    return false;
}

bool OutputFile::open()
{
    if (const std::optional<int> descriptor =
            OutputDescriptor::named(QDir::cleanPath(m_path).toStdString())) {
        m_descriptor = *descriptor;
        const int flags = ::fcntl(m_descriptor, F_GETFL);
        if (flags < 0)
            return failed(systemReason(errno));
        return (flags & O_ACCMODE) != O_RDONLY || failed(QStringLiteral("open for reading only"));
    }
    const std::optional<QString> target = followLinks(m_path);
    if (!target)
        return failed(systemReason(ELOOP));
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(*target).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (!isWrittenInPlace(status.st_mode))
            return failed(QStringLiteral("neither a file nor a pipe or character device"));
        return openInPlace(*target);
    }
    m_file = std::make_unique<SafeSaveFile>(*target);
    return m_file->open() || savedFileFailed();
}

// Opened without creating anything, and checked again once open: what was a FIFO a moment ago
// may have been replaced by a regular file, which must not be written over in place.
bool OutputFile::openInPlace(const QString &target)
{
    const int descriptor = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return failed(systemReason(errno));
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0 || !isWrittenInPlace(status.st_mode)) {
        ::close(descriptor);
        return failed(QStringLiteral("replaced while it was opened"));
    }
    m_descriptor = descriptor;
    m_ownsDescriptor = true;
    return true;
}

bool OutputFile::write(const char *data, qint64 size)
{
    if (m_file)
        return m_file->write(data, size) || savedFileFailed();
    if (!m_failure.isEmpty())
        return false;
    // A pipe takes what it has room for; the rest is written after it.
    const int error = DescriptorWriter::writeAll(m_descriptor, data, std::size_t(size));
    return error == 0 || failed(systemReason(error));
}

bool OutputFile::commit()
{
    if (m_file)
        return m_file->commit() || savedFileFailed();
    // A failed write has been logged already.
    if (!m_failure.isEmpty() || m_descriptor < 0)
        return false;
    if (!m_ownsDescriptor)
        return true;
    m_ownsDescriptor = false;
    return ::close(m_descriptor) == 0 || failed(systemReason(errno));
}
