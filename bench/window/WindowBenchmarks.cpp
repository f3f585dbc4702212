// Drives the real main window offscreen on the full document and prints a table row for each
// user action: its median and worst time over the rounds.

#include "gui/app/Program.h"
#include "support/OffscreenDesktop.h"
#include "window/WindowActions.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int rounds = 10;

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir directory;
    if (!directory.isValid())
        return 1;
    // Recovery copies and settings go to a folder of the run's own, away from the user's.
    qputenv("XDG_DATA_HOME", directory.filePath(QStringLiteral("data")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", OffscreenDesktop::platform(directory.path().toStdString()).c_str());
    QApplication app(argc, argv);
    // The style the program paints with.
    Program::useStyle();

    WindowActions actions(directory.path());
    // The first round counts too: what happens once per run (fonts, the first showing of each
    // window) is a wait a user has.
    for (int round = 0; round < rounds; ++round)
        actions.runAll();
    actions.printRows();
    return 0;
}
