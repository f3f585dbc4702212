#include "gui/platform/QtProgramStarter.h"

#include <QProcess>

bool QtProgramStarter::start(const QString &program, const QStringList &arguments)
{
    // Arguments go to the program as they are: no shell ever sees them.
    return QProcess::startDetached(program, arguments);
}
