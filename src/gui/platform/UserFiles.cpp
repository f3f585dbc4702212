/*
 * Builds the paths of the program's two files and prepares the folders they go in. The path
 * functions touch nothing on disk; makeFolderFor passes a file's parent to makeOwnFolder, which
 * does the creating, checking and logging.
 */
#include "gui/platform/UserFiles.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace UserFiles {

QString colourFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/color.dat");
}

QString boardFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/black.bmp");
}

bool makeFolderFor(const QString &file, QString &failure)
{
    // Without userOnly a new folder gets 0777 less the umask, for example 0755 under a umask of
    // 022.
    return makeOwnFolder(QFileInfo(file).absolutePath(), false, failure);
}

bool makeFolderFor(const QString &file)
{
    QString failure;
    return makeFolderFor(file, failure);
}

bool makeOwnFolder(const QString &folder, bool userOnly, QString &failure)
{
    const auto refuse = [&](const QString &reason) {
        failure = reason;
        qWarning().noquote() << "could not use the folder" << folder << "-" << reason;
        return false;
    };
    const QString above = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(above))
        return refuse(QStringLiteral("the folder %1 cannot be made").arg(above));
    const QByteArray name = QFile::encodeName(folder);
    // The mode is set as the folder is created, and the result tells a new folder from an existing
    // one, which the chmod below must not touch.
    const bool made = ::mkdir(name.constData(), userOnly ? S_IRWXU : 0777) == 0;
    // EEXIST may also mean a file or a link has the name; the lstat below decides that.
    if (!made && errno != EEXIST)
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    // The umask could have taken the user's own rights.
    if (made && userOnly && ::chmod(name.constData(), S_IRWXU) != 0)
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status
    {
    };
    if (::lstat(name.constData(), &status) != 0)
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return refuse(QStringLiteral("%1 is not a folder of this user").arg(folder));
    return true;
}

} // namespace UserFiles
