/*
 * Keeps a copy of unsaved work as two files sharing one id, a .kov record and a .name holding the
 * document's file name, with a .lock beside them that marks the owner as alive. write() takes the
 * lock before it touches either file and skips the disk when m_kept shows nothing has changed.
 * orphans() goes the other way: it rebuilds objects from the .kov names it finds and keeps those
 * whose lock it can take. Calls to read(), remove() or setAside() on these then work on files that
 * no running instance holds.
 */
#include "gui/document/RecoveryFile.h"

#include "core/document/RecoveryName.h"
#include "gui/document/DocumentLog.h"
#include "gui/document/ProjectFile.h"
#include "gui/platform/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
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
bool RecoveryFile::lock()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(path("lock"));
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}

bool RecoveryFile::write(const ProjectRecord &record, const std::string &fileName)
{
    if (!QDir().mkpath(directory()) ||
        !QFile::setPermissions(directory(), userOnly | QFileDevice::ExeOwner)) {
        qCWarning(documentLog).noquote() << "could not make the private folder" << directory();
        return false;
    }
    // Another instance's copy, or something that is no copy, is never written over.
    if (!lock()) {
        qCWarning(documentLog).noquote() << "could not lock" << path("lock");
        return false;
    }
    if (holdsOther()) {
        qCWarning(documentLog).noquote() << "could not write" << path("kov") << "- not a regular file";
        return false;
    }
    auto kept = std::make_pair(record.toBytes(), fileName);
    if (m_kept == kept && exists())
        return true;
    // Forgotten before either file is touched: if a write below fails, the next call with the same
    // record must not take the copy for up to date.
    m_kept.reset();
    // The name goes first because orphans() finds a copy by its .kov: a first write cut short
    // between the two files leaves nothing to offer, rather than a record without its name.
    QSaveFile name(path("name"));
    const QByteArray bytes = QByteArray::fromStdString(fileName);
    if (!name.open(QIODevice::WriteOnly) || !name.setPermissions(userOnly) ||
        name.write(bytes) != bytes.size() || !name.commit()) {
        qCWarning(documentLog).noquote() << "could not write" << name.fileName() << "-" << name.errorString();
        return false;
    }
    if (!ProjectFile::write(path("kov"), record, userOnly))
        return false;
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
    // Both files are needed: a good record whose name file cannot be read counts as no copy.
    const std::optional<QByteArray> name = RegularFile::read(path("name"));
    if (!name)
        return std::nullopt;
    recovered.fileName = RecoveryName::fromFile(name->toStdString());
    return recovered;
}

// A pipe or a device where a copy belongs is not a copy: it is never read, offered, replaced,
// moved or deleted.
bool RecoveryFile::holdsOther() const
{
    return RegularFile::isOther(path("kov")) || RegularFile::isOther(path("name"));
}

void RecoveryFile::remove()
{
    if (holdsOther())
        return;
    // The .kov goes first, so an interruption here leaves at most a .name, which orphans() does
    // not list. The lock stays held, and write() can start a new copy under the same id.
    m_kept.reset();
    QFile::remove(path("kov"));
    QFile::remove(path("name"));
}

void RecoveryFile::setAside()
{
    if (holdsOther())
        return;
    m_kept.reset();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-"));
    // The prefix must stay at the front of the name, where orphans() looks for it to skip the
    // file. The id at the end keeps copies set aside by two instances within one second apart.
    const QString stem = directory() + QLatin1Char('/') + setAsidePrefix + stamp + m_id;
    QFile::rename(path("kov"), stem + QStringLiteral(".kov"));
    QFile::rename(path("name"), stem + QStringLiteral(".name"));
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
        // The base name is the id, so the new object's paths lead back to this same .kov. An
        // instance still running holds its lock, which makes lock() fail at once and leaves its
        // copy out.
        RecoveryFile orphan(copy.completeBaseName());
        if (!orphan.holdsOther() && orphan.lock())
            found.push_back(std::move(orphan));
    }
    return found;
}
