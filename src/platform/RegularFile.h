#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// The one way the program opens a file by name. Only a regular file is ever opened, and opening never
// waits: a named pipe or a device at the name would otherwise block the program, or be written to.
// The check is made on the opened descriptor, so nothing can be swapped in between check and use.
namespace RegularFile {

// Opens `path` into `file` with `mode` (ReadOnly, WriteOnly or ReadWrite, with Append, Truncate,
// ExistingOnly and NewOnly as QFile has them; writing creates a missing file unless ExistingOnly).
// False, with `file` closed, when the name cannot be opened so or is not a regular file.
bool open(QFile &file, const QString &path, QIODevice::OpenMode mode);

// The first `maxSize` bytes (all when negative) of a regular file, or nothing.
std::optional<QByteArray> read(const QString &path, qint64 maxSize = -1);

// Whether something other than a regular file stands at `path` (symbolic links followed). Writers that
// replace a file by renaming a new one over it ask this first, so they never replace a pipe or device.
bool isOther(const QString &path);

} // namespace RegularFile
