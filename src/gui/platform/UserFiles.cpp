/*
 * Builds the paths of the program's own files from the desktop's standard folders. The path
 * functions create nothing, so makeFolderFor() has to run before a first write.
 */
#include "gui/platform/UserFiles.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace UserFiles {

QString colourFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/color.dat");
}

QString boardFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/black.bmp");
}

bool makeFolderFor(const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    // mkpath() also makes missing parent folders, and succeeds when the folder already exists.
    if (QDir().mkpath(folder))
        return true;
    qWarning().noquote() << "could not make the folder" << folder;
    return false;
}

} // namespace UserFiles
