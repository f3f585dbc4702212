#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// How the windows open a file by name: RegularFileDescriptor's check (only a regular file, never
// waiting on a pipe or a device), with the descriptor handed to a QFile.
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
