/*
 * Judges a project file by its size and then its first two bytes, so a file that is too short is
 * never judged by its mark.
 */
#include "core/document/FileCheck.h"

#include "core/document/ProjectRecord.h"

FileCheck checkProjectFile(std::int64_t size, const unsigned char *firstTwo)
{
    // Longer files are accepted; only their first record is read.
    if (size < ProjectRecord::fileSize || firstTwo == nullptr)
        return FileCheck::InvalidFormat;
    // Low byte first: 0xF0 0x12 gives 0x12F0, which is 4848.
    const int mark = firstTwo[0] | (firstTwo[1] << 8);
    return mark == ProjectRecord::identification ? FileCheck::Accepted : FileCheck::InvalidMark;
}

const char *fileCheckMessage(FileCheck check)
{
    switch (check) {
    case FileCheck::InvalidFormat:
        return "Invalid file format";
    case FileCheck::InvalidMark:
        return "Invalid File format";
    case FileCheck::Accepted:
        break;
    }
    return "";
}
