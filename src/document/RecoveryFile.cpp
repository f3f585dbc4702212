/*
 * Keeps a recovery copy as a pair of files in the application's data folder, one for the record
 * and one for the document's file name. The record marks that a copy exists, but reading needs
 * both halves. Writing, removing and setting aside first make sure that neither path holds
 * something other than a regular file.
 */
#include "document/RecoveryFile.h"

#include "document/ProjectFile.h"
#include "platform/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString recordPath()
{
    return RecoveryFile::directory() + QStringLiteral("/recovery.kov");
}
QString namePath()
{
    return RecoveryFile::directory() + QStringLiteral("/recovery.name");
}

// A pipe or a device where the copy belongs is not a copy: it is never read, offered, replaced,
// moved or deleted.
bool holdsOther()
{
    return RegularFile::isOther(recordPath()) || RegularFile::isOther(namePath());
}

} // namespace

QString RecoveryFile::directory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool RecoveryFile::write(const ProjectRecord &record, const std::string &fileName)
{
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(directory()) || holdsOther())
        return false;
    QSaveFile name(namePath());
    if (!name.open(QIODevice::WriteOnly))
        return false;
    name.write(QByteArray::fromStdString(fileName));
    // The name is committed first, and its failure stops the record from being written: exists()
    // looks for the record alone, while read() gives nothing without the name.
    return name.commit() && ProjectFile::write(recordPath(), record);
}

bool RecoveryFile::exists()
{
    return QFile::exists(recordPath()) && !holdsOther();
}

std::optional<RecoveryFile::Recovered> RecoveryFile::read()
{
    Recovered recovered;
    if (ProjectFile::check(recordPath()) != FileCheck::Accepted ||
        !ProjectFile::read(recordPath(), recovered.record))
        return std::nullopt;
    const std::optional<QByteArray> name = RegularFile::read(namePath());
    if (!name)
        return std::nullopt;
    recovered.fileName = name->toStdString();
    return recovered;
}

void RecoveryFile::remove()
{
    if (holdsOther())
        return;
    QFile::remove(recordPath());
    QFile::remove(namePath());
}

void RecoveryFile::setAside()
{
    if (holdsOther())
        return;
    // Taken once for both renames, so the two halves keep the same stem.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString stem = directory() + QStringLiteral("/recovery-") + stamp;
    QFile::rename(recordPath(), stem + QStringLiteral(".kov"));
    QFile::rename(namePath(), stem + QStringLiteral(".name"));
}
