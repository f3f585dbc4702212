#include "gui/document/ProjectFile.h"

#include "core/document/ProjectRecord.h"

#include "gui/document/DocumentLog.h"
#include "gui/platform/RegularFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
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

bool failed(const QString &path, const QString &reason)
{
    qCWarning(documentLog).noquote() << "could not write" << path << "-" << reason;
    return false;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Never truncated first: a write that fails leaves the file at worst as long as it was, with the
// old record's tail after what was written.
bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file;
    if (!RegularFile::open(file, path, QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return failed(path, systemError());
    if (file.write(bytes) != bytes.size() || !file.resize(bytes.size()) || !file.flush())
        return failed(path, file.errorString());
    return ::fdatasync(file.handle()) == 0 || failed(path, systemError());
}

} // namespace

bool ProjectFile::write(const QString &path, const ProjectRecord &record,
                        QFileDevice::Permissions permissions)
{
    // The new file is renamed over the old one, which would replace a pipe or a device standing there.
    if (RegularFile::isOther(path))
        return failed(path, QStringLiteral("not a regular file"));
    const auto recordBytes = record.toBytes();
    const QByteArray bytes(reinterpret_cast<const char *>(recordBytes.data()), qsizetype(recordBytes.size()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return onlyTheFileIsWritable(path) ? writeInPlace(path, bytes) : failed(path, file.errorString());
    if (permissions && !file.setPermissions(permissions))
        return failed(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(path, reason);
    }
    return file.commit() || failed(path, file.errorString());
}
