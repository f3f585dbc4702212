#pragma once

#include "core/document/FileCheck.h"

#include <QFileDevice>
#include <QString>

struct ProjectRecord;

// Reading and writing the record as a file.
class ProjectFile
{
public:
    static FileCheck check(const QString &path);
    // Replaces the record only when a whole record could be read.
    static bool read(const QString &path, ProjectRecord &record);
    // Atomic (SafeSaveFile): on any failure the file on disk is as it was. Permissions, when given,
    // are the new file's before it takes the name, so it is never readable by more. The one
    // exception is a writable file in a folder the user may not write, which is written over where
    // it stands. The reason of a failure, the system's words, is logged and put in `failure`.
    [[nodiscard]] static bool write(const QString &path, const ProjectRecord &record, QString &failure,
                                    QFileDevice::Permissions permissions = {});
    [[nodiscard]] static bool write(const QString &path, const ProjectRecord &record,
                                    QFileDevice::Permissions permissions = {});
};
