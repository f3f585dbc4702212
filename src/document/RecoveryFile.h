#pragma once

#include "document/ProjectRecord.h"

#include <QString>

#include <optional>
#include <string>

// The copy of unsaved work kept in the user's data folder, so a crash or a killed session loses
// nothing: the record as Save would write it, and beside it the name of the document's file.
class RecoveryFile
{
public:
    struct Recovered
    {
        ProjectRecord record;
        std::string fileName;
    };

    static bool write(const ProjectRecord &record, const std::string &fileName);
    static bool exists();
    static std::optional<Recovered> read();
    static void remove();
    // Keeps the copy under a dated name, out of the way of the next run.
    static void setAside();

    static QString directory();
};
