#pragma once

#include <QString>

#include <memory>

class SafeSaveFile;

// Where an export or a print-out to PDF goes, written so that nothing at the name is replaced
// that should not be. A regular file, or a name where nothing is yet, is written whole or not
// at all: a temporary file renamed over it, after any symbolic links are followed, so the link
// stays and its target is replaced. A FIFO or a character device already at the name (a reader
// waiting, /dev/null) is written into as it is. "-", /dev/stdout, /dev/fd/N and the like mean
// that descriptor, written at its own position, so a file opened with ">" is not renamed over
// and one opened with ">>" is appended to. A regular file is written as SafeSaveFile writes, so a
// full disk leaves the old file as it was; a chain of links that does not end is refused.
class OutputFile
{
public:
    explicit OutputFile(const QString &path);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // False when the name cannot be written: a missing or unwritable folder, a folder or a
    // block device at the name, a descriptor that is not open.
    [[nodiscard]] bool open();
    [[nodiscard]] bool write(const char *data, qint64 size);
    // Puts a whole file in place; for a descriptor or device, whether every byte went out.
    [[nodiscard]] bool commit();
    // Why the last step failed, in the system's words.
    const QString &failure() const { return m_failure; }

private:
    [[nodiscard]] bool openInPlace(const QString &target);
    bool failed(const QString &reason);
    bool savedFileFailed();

    QString m_path;
    std::unique_ptr<SafeSaveFile> m_file;
    int m_descriptor = -1;
    bool m_ownsDescriptor = false;
    // Set at the first failure, which ends the output.
    QString m_failure;
};
