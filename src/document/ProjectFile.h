#pragma once

#include "document/FileCheck.h"

#include <QString>

struct ProjectRecord;

// Reading and writing the record as a file.
class ProjectFile
{
public:
    static FileCheck check(const QString &path);
    // Replaces the record only when a whole record could be read.
    static bool read(const QString &path, ProjectRecord &record);
    // Atomic: on any failure the file on disk is as it was.
    static bool write(const QString &path, const ProjectRecord &record);
};
