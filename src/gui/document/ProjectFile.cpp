#include "gui/document/ProjectFile.h"

#include "core/document/ProjectRecord.h"

#include "core/document/DescriptorWriter.h"
#include "core/document/RegularFileDescriptor.h"
#include "gui/document/DocumentLog.h"
#include "gui/platform/RegularFile.h"
#include "gui/platform/SafeSaveFile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

FileCheck ProjectFile::check(const QString &path)
{
    QFile file;
    if (!RegularFile::open(file, path, QIODevice::ReadOnly))
        return checkProjectFile(-1, nullptr);
    const QByteArray start = file.read(2);
    const auto *firstTwo =
        start.size() == 2 ? reinterpret_cast<const unsigned char *>(start.constData()) : nullptr;
    return checkProjectFile(file.size(), firstTwo);
}

bool ProjectFile::read(const QString &path, ProjectRecord &record)
{
    const auto bytes = RegularFile::read(path, ProjectRecord::fileSize);
    if (!bytes || bytes->size() != ProjectRecord::fileSize)
        return false;
    record.fromBytes(reinterpret_cast<const unsigned char *>(bytes->constData()));
    return true;
}

namespace {

// A writable file in a folder the user may not write: no new file can be made beside it to take
// its place, so it is written where it is.
bool onlyTheFileIsWritable(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::access(file.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) != 0;
}

bool failed(const QString &path, int error, QString &failure)
{
    failure = QString::fromLocal8Bit(std::strerror(error));
    qCWarning(documentLog).noquote() << "could not write" << path << "-" << failure;
    return false;
}

// Never truncated first: a write that fails leaves the file at worst as long as it was, with the
// old record's tail after what was written. Every step is checked, the sync too.
bool writeInPlace(const QString &path, const QByteArray &bytes, QString &failure)
{
    errno = 0;
    const int file = RegularFileDescriptor::open(QFile::encodeName(path).constData(), O_RDWR);
    if (file < 0)
        return failed(path, errno != 0 ? errno : EINVAL, failure);
    int error = DescriptorWriter::writeAll(file, bytes.constData(), std::size_t(bytes.size()));
    if (error == 0 && ::ftruncate(file, bytes.size()) != 0)
        error = errno;
    if (error == 0 && ::fsync(file) != 0)
        error = errno;
    if (::close(file) != 0 && error == 0)
        error = errno;
    return error == 0 || failed(path, error, failure);
}

} // namespace

bool ProjectFile::write(const QString &path, const ProjectRecord &record,
                        QFileDevice::Permissions permissions)
{
    QString failure;
    return write(path, record, failure, permissions);
}

bool ProjectFile::write(const QString &path, const ProjectRecord &record, QString &failure,
                        QFileDevice::Permissions permissions)
{
    const auto recordBytes = record.toBytes();
    const QByteArray bytes(reinterpret_cast<const char *>(recordBytes.data()), qsizetype(recordBytes.size()));
    if (onlyTheFileIsWritable(path) && !RegularFile::isOther(path))
        return writeInPlace(path, bytes, failure);
    return SafeSaveFile::replace(path, bytes, failure, permissions);
}
