#pragma once

#include "document/ProjectRecord.h"

#include <QDir>
#include <QFile>
#include <QString>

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

// A default project that differs only in its company name, so a test can tell which one is open.
inline QString withCompany(const QDir &dir, const char *name, const char *company)
{
    ProjectRecord record;
    record.company = company;
    return write(dir.filePath(QString::fromLatin1(name)), record);
}

} // namespace ProjectFiles
