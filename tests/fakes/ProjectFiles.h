#pragma once

#include "core/document/ProjectRecord.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

// Project files that tests open, written straight from a record.
namespace ProjectFiles {

inline QString write(const QString &path, const ProjectRecord &record)
{
    const auto bytes = record.toBytes();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    return path;
}

// The same under a name given as the file system's own bytes, which need not be UTF-8.
inline void writeNamedByBytes(const QByteArray &path, const ProjectRecord &record)
{
    const auto bytes = record.toBytes();
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    if (::write(file, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        ::unlink(path.constData());
    ::close(file);
}

// A default project that differs only in its company name, so a test can tell which one is open.
inline QString withCompany(const QDir &dir, const char *name, const char *company)
{
    ProjectRecord record;
    record.company = company;
    return write(dir.filePath(QString::fromLatin1(name)), record);
}

} // namespace ProjectFiles
