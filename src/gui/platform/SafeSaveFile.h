#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

// How every file the program replaces is written (projects, exports, recovery copies, the
// blackboard): a QSaveFile that takes the name only once it is whole and on the disk, and leaves
// the old file as it was on any failure. QSaveFile alone does not hold that on a full disk: its
// buffered bytes are flushed inside commit(), which renames the cut-off file into place and
// reports success, ignoring a failed sync too. So the file is opened unbuffered, every write is
// checked as the system makes it, the file is synced before commit(), and the first failure
// cancels the whole. The reason given is always the system's words for the step that failed.
class SafeSaveFile
{
public:
    explicit SafeSaveFile(const QString &path);

    // Permissions, when given, are the new file's before it holds a byte. Nothing but a regular
    // file or a new name is replaced: a pipe or a device at the name is refused.
    [[nodiscard]] bool open(QFileDevice::Permissions permissions = {});
    [[nodiscard]] bool write(const char *data, qint64 size);
    [[nodiscard]] bool commit();
    // Why the last step failed.
    const QString &failure() const { return m_failure; }

    // The whole file at once; false with the reason in `failure`.
    [[nodiscard]] static bool replace(const QString &path, const QByteArray &bytes, QString &failure,
                                      QFileDevice::Permissions permissions = {});

private:
    bool fail(const QString &reason);

    QSaveFile m_file;
    QString m_failure;
};
