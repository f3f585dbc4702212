/*
 * Opens files by name through RegularFileDescriptor, with Qt's open mode translated into POSIX
 * flags, and gives the descriptor to a QFile.
 */
#include "gui/platform/RegularFile.h"

#include "core/document/RegularFileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openFlags(QIODevice::OpenMode mode)
{
    // Creating and truncating apply to writing only: ReadOnly with Truncate still gives plain
    // O_RDONLY.
    if (!(mode & QIODevice::WriteOnly))
        return O_RDONLY;
    int flags = (mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    if (!(mode & QIODevice::ExistingOnly))
        flags |= O_CREAT;
    if (mode & QIODevice::NewOnly)
        flags |= O_EXCL;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    if (mode & QIODevice::Truncate)
        flags |= O_TRUNC;
    return flags;
}

} // namespace

namespace RegularFile {

bool open(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    file.close();
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return false;
    const int descriptor = RegularFileDescriptor::open(name.constData(), openFlags(mode));
    if (descriptor < 0)
        return false;
    // These three have already taken effect through openFlags(), so they are dropped from the mode
    // the QFile gets.
    const QIODevice::OpenMode qtMode =
        mode & ~(QIODevice::Truncate | QIODevice::ExistingOnly | QIODevice::NewOnly);
    // Once this succeeds the QFile owns the descriptor and closes it; on failure it still belongs
    // to this function, which must close it.
    if (!file.open(descriptor, qtMode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

std::optional<QByteArray> read(const QString &path, qint64 maxSize)
{
    QFile file;
    if (!open(file, path, QIODevice::ReadOnly))
        return std::nullopt;
    // A file shorter than maxSize gives what it has, and a maxSize of 0 gives an empty array
    // rather than nullopt.
    return maxSize < 0 ? file.readAll() : file.read(maxSize);
}

bool isOther(const QString &path)
{
    struct stat status
    {
    };
    // A failed stat(), as for a missing name, answers false; a folder answers true.
    return stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

} // namespace RegularFile
