/*
 * Runs the program from the single-instance check to the end of the event loop. The hand-over
 * comes first, so a second start ends before it builds any window or service.
 */
#include "app/Program.h"

#include "app/ProgramState.h"
#include "app/SingleInstance.h"
#include "app/WindowScaling.h"
#include "mainwindow/tallow.h"
#include "platform/Platform.h"
#include "platform/QtClipboard.h"
#include "platform/QtDialogs.h"
#include "platform/QtProgramStarter.h"
#include "platform/QtScreen.h"
#include "platform/SystemPrinter.h"
#include "views/Form9.h"

#include <QApplication>

#include <cmath>

namespace {
const QByteArray activateMessage = "activate";
}

int Program::run()
{
    SingleInstance instance;
    if (instance.handOverToRunning(activateMessage))
        return 0;
    instance.listen();

    QtDialogs dialogs;
    QtClipboard clipboard;
    SystemPrinter printer;
    QtProgramStarter starter;
    QtScreen screen;
    // Locals are destroyed in reverse order, so the window, declared later, goes before the state
    // and the services it was given.
    Platform platform{dialogs, clipboard, printer, starter, screen};

    ProgramState state;
    const QSize size = screen.sizeInPixels();
    // The screen size has to be in the state before the window is constructed from it.
    state.screenWidth = size.width();
    state.screenHeight = size.height();

    tallow window(state, platform);
    // Passing the window as context ends the connection when the window is destroyed.
    QObject::connect(&instance, &SingleInstance::messageReceived, &window, [&window](const QByteArray &message) {
        if (message != activateMessage)
            return;
        window.showNormal();
        window.raise();
        window.activateWindow();
    });

    Form9 splash(WindowScaling(state.screenWidth, state.screenHeight), screen.twipsPerPixel());
    splash.exec();

    window.showMaximized();
    return QApplication::exec();
}
