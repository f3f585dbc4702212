#include "document/RecoveryFile.h"

#include "document/ProjectFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString recordPath() { return RecoveryFile::directory() + QStringLiteral("/recovery.kov"); }
QString namePath() { return RecoveryFile::directory() + QStringLiteral("/recovery.name"); }

} // namespace

QString RecoveryFile::directory() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

bool RecoveryFile::write(const ProjectRecord &record, const std::string &fileName)
{
    if (!QDir().mkpath(directory()))
        return false;
    QSaveFile name(namePath());
    if (!name.open(QIODevice::WriteOnly))
        return false;
    name.write(QByteArray::fromStdString(fileName));
    return name.commit() && ProjectFile::write(recordPath(), record);
}

bool RecoveryFile::exists() { return QFile::exists(recordPath()); }

std::optional<RecoveryFile::Recovered> RecoveryFile::read()
{
    Recovered recovered;
    if (ProjectFile::check(recordPath()) != FileCheck::Accepted || !ProjectFile::read(recordPath(), recovered.record))
        return std::nullopt;
    QFile name(namePath());
    if (!name.open(QIODevice::ReadOnly))
        return std::nullopt;
    recovered.fileName = name.readAll().toStdString();
    return recovered;
}

void RecoveryFile::remove()
{
    QFile::remove(recordPath());
    QFile::remove(namePath());
}

void RecoveryFile::setAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString stem = directory() + QStringLiteral("/recovery-") + stamp;
    QFile::rename(recordPath(), stem + QStringLiteral(".kov"));
    QFile::rename(namePath(), stem + QStringLiteral(".name"));
}
