#include "gui/platform/UserFiles.h"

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
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

} // namespace UserFiles
