#include "gui/document/RecoveryFile.h"

#include "core/document/DefaultTexts.h"
#include "core/document/RecoveryName.h"
#include "gui/document/DocumentLog.h"
#include "gui/document/ProjectFile.h"
#include "gui/platform/LockFile.h"
#include "gui/platform/RegularFile.h"
#include "gui/platform/SafeSaveFile.h"
#include "gui/platform/UserFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString setAsidePrefix = QStringLiteral("set-aside-");
constexpr QFileDevice::Permissions userOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

// Id128 gives 32 hexadecimal digits without braces or hyphens, which orphans() later reads back
// from the file name.
RecoveryFile::RecoveryFile() : RecoveryFile(QUuid::createUuid().toString(QUuid::Id128)) {}

RecoveryFile::RecoveryFile(QString id) : m_id(std::move(id)) {}

RecoveryFile::RecoveryFile(RecoveryFile &&) noexcept = default;
RecoveryFile &RecoveryFile::operator=(RecoveryFile &&) noexcept = default;
RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::directory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

QString RecoveryFile::path(const char *extension) const
{
    return directory() + QLatin1Char('/') + m_id + QLatin1Char('.') + QLatin1String(extension);
}

// Only a dead owner makes a lock stale, never its age: an instance may run for weeks.
// Only a dead owner makes a lock stale, never its age: an instance may run for weeks. A damaged
// lock is cleared away (LockFile), so it never hides its copy.
bool RecoveryFile::lock()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<LockFile>(path("lock"));
    const LockFile::Try tried = m_lock->tryLock();
    if (tried == LockFile::Try::Unusable)
        qCWarning(documentLog).noquote()
            << "cannot use the lock file" << path("lock") << "-" << m_lock->failure();
    return tried == LockFile::Try::Taken;
}

bool RecoveryFile::fail(const QString &reason)
{
    m_failure = reason;
    return false;
}

bool RecoveryFile::makeDirectory()
{
    QString failure;
    const QString data = QFileInfo(directory()).absolutePath();
    return (UserFiles::makeOwnFolder(data, false, failure) &&
            UserFiles::makeOwnFolder(directory(), true, failure)) ||
           fail(failure);
}

bool RecoveryFile::write(const ProjectRecord &record, const std::string &fileName)
{
    m_failure.clear();
    if (!makeDirectory())
        return false;
    // Another instance's copy, or something that is no copy, is never written over.
    if (!lock()) {
        qCWarning(documentLog).noquote() << "could not lock" << path("lock");
        return fail(QStringLiteral("%1 cannot be locked").arg(path("lock")));
    }
    if (holdsOther()) {
        qCWarning(documentLog).noquote() << "could not write" << path("kov") << "- not a regular file";
        return fail(QStringLiteral("Not a regular file"));
    }
    auto kept = std::make_pair(record.toBytes(), fileName);
    if (m_kept == kept && exists())
        return true;
    m_kept.reset();
    QString failure;
    if (!SafeSaveFile::replace(path("name"), QByteArray::fromStdString(fileName), failure, userOnly) ||
        !ProjectFile::write(path("kov"), record, failure, userOnly))
        return fail(failure);
    m_kept = std::move(kept);
    return true;
}

bool RecoveryFile::exists() const
{
    return QFile::exists(path("kov"));
}

std::optional<RecoveryFile::Recovered> RecoveryFile::read() const
{
    Recovered recovered;
    if (ProjectFile::check(path("kov")) != FileCheck::Accepted ||
        !ProjectFile::read(path("kov"), recovered.record))
        return std::nullopt;
    // Read no further than a name can be long: one byte more tells a longer file.
    const std::optional<QByteArray> name =
        RegularFile::read(path("name"), qint64(RecoveryName::longestName) + 1);
    if (!name || std::size_t(name->size()) > RecoveryName::longestName) {
        qCWarning(documentLog).noquote() << "no name for the copy" << path("kov") << "- offered untitled";
        recovered.fileName = DefaultTexts::untitled;
    } else {
        recovered.fileName = RecoveryName::fromFile(name->toStdString());
    }
    return recovered;
}

// A pipe or a device where a copy belongs is not a copy: it is never read, offered, replaced,
// moved or deleted. One where the name belongs only leaves the copy without a name.
bool RecoveryFile::holdsOther() const
{
    return RegularFile::isOther(path("kov")) || RegularFile::isOther(path("name"));
}

void RecoveryFile::remove()
{
    if (RegularFile::isOther(path("kov")))
        return;
    m_kept.reset();
    for (const char *extension : {"kov", "name"})
        if (!RegularFile::isOther(path(extension)))
            QFile::remove(path(extension));
}

void RecoveryFile::setAside()
{
    if (RegularFile::isOther(path("kov")))
        return;
    m_kept.reset();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-"));
    const QString stem = directory() + QLatin1Char('/') + setAsidePrefix + stamp + m_id;
    for (const char *extension : {"kov", "name"})
        if (!RegularFile::isOther(path(extension)))
            QFile::rename(path(extension), stem + QLatin1Char('.') + QLatin1String(extension));
}

std::vector<RecoveryFile> RecoveryFile::orphans()
{
    std::vector<RecoveryFile> found;
    // Regular files only: a pipe or a device here is nobody's copy.
    const QFileInfoList copies =
        QDir(directory()).entryInfoList({QStringLiteral("*.kov")}, QDir::Files, QDir::Time);
    for (const QFileInfo &copy : copies) {
        if (copy.fileName().startsWith(setAsidePrefix))
            continue;
        RecoveryFile orphan(copy.completeBaseName());
        if (!RegularFile::isOther(orphan.path("kov")) && orphan.lock())
            found.push_back(std::move(orphan));
    }
    return found;
}
