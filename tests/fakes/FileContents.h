#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes as a test reads them back, or nothing when it cannot be read.
inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
