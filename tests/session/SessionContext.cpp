#include "session/SessionContext.h"

#include <QDir>

QString SessionContext::newFileName(const QString &kind) const
{
    // Every file saved gets a place in savedFiles, so its size numbers the next one.
    return QDir(folder).filePath(QStringLiteral("%1-%2.kov").arg(kind).arg(savedFiles.size() + 1));
}
