/*
 * Moves a whole project record between memory and disk, and gathers a file's size and first two
 * bytes for checkProjectFile to judge. Reading insists on the exact record size before the
 * caller's record is touched; writing goes through a temporary file.
 */
#include "document/ProjectFile.h"

#include "document/ProjectRecord.h"

#include "platform/RegularFile.h"

#include <QSaveFile>

FileCheck ProjectFile::check(const QString &path)
{
    QFile file;
    // A size of -1 with no bytes stands for a file that could not be opened.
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

bool ProjectFile::write(const QString &path, const ProjectRecord &record,
                        QFileDevice::Permissions permissions)
{
    // The new file is renamed over the old one, which would replace a pipe or a device standing there.
    if (RegularFile::isOther(path))
        return false;
    QSaveFile file(path);
    // Empty permissions skip the call; given ones must be set before the first byte, or the save
    // is given up.
    if (!file.open(QIODevice::WriteOnly) || (permissions && !file.setPermissions(permissions)))
        return false;
    const auto bytes = record.toBytes();
    if (file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())) !=
        qint64(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    // Only here does the new content take the old file's place.
    return file.commit();
}
