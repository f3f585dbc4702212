#include "gui/app/Program.h"

#include "core/document/FileNames.h"
#include "core/scaling/WindowScaling.h"
#include "gui/app/BandedScrollBarStyle.h"
#include "gui/app/ButtonPanelStyle.h"
#include "gui/app/CommandLine.h"
#include "gui/app/Export.h"
#include "gui/app/FocusRingStyle.h"
#include "gui/app/SharedIconStyle.h"
#include "gui/app/ShownFonts.h"
#include "gui/app/SingleInstance.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ModulePrinter.h"
#include "gui/platform/Platform.h"
#include "gui/platform/QtClipboard.h"
#include "gui/platform/QtDialogs.h"
#include "gui/platform/QtProgramStarter.h"
#include "gui/platform/QtScreen.h"
#include "gui/views/SplashWindow.h"
#include "gui/widgets/FocusRing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// A file named by the bytes of its name, as an argument or a later start gives it.
void openNamed(MainWindow &window, const std::string &file)
{
    if (window.state().document.acceptsOutsideName(file))
        window.openFromOutside(QString::fromStdString(file));
}

// The full path to hand over and open. The running instance may have another working directory;
// a name that is not UTF-8 keeps its own bytes, so that it is refused by what it is.
std::string fullPath(const std::string &file)
{
    if (file.empty())
        return file;
    if (FileNames::isValidUtf8(file))
        return QFileInfo(QString::fromStdString(file)).absoluteFilePath().toStdString();
    return file.front() == '/' ? file : QFile::encodeName(QDir::currentPath()).toStdString() + '/' + file;
}

// Another start of the program: come forward, and open the file it was given.
void answerLaterStart(MainWindow &window, const HandOverMessage &message)
{
    window.comeForward();
    if (message.kind == HandOverMessage::Kind::Open)
        openNamed(window, message.file);
}

int runWindow(const CommandLine &line)
{
    const std::string file = fullPath(line.file);
    SingleInstance::raiseDescriptorLimit();
    SingleInstance instance;
    const HandOverMessage message =
        file.empty() ? HandOverMessage{} : HandOverMessage{HandOverMessage::Kind::Open, file};
    switch (instance.start(message)) {
    case SingleInstance::Start::HandedOver:
        return 0;
    case SingleInstance::Start::Failed:
        std::fprintf(stderr, "tallowby: %s\n", qPrintable(instance.failure()));
        return 1;
    case SingleInstance::Start::Serving:
        break;
    }

    QtDialogs dialogs;
    QtClipboard clipboard;
    ModulePrinter printer;
    QtProgramStarter starter;
    QtScreen screen;
    Platform platform{dialogs, clipboard, printer, starter, screen};

    ProgramState state;
    const QSize size = screen.sizeInPixels();
    state.screenWidth = size.width();
    state.screenHeight = size.height();

    MainWindow window(state, platform);
    QObject::connect(&instance, &SingleInstance::messageReceived, &window,
                     [&window](const HandOverMessage &handed) { answerLaterStart(window, handed); });

    SplashWindow splash(WindowScaling(state.screenWidth, state.screenHeight), screen.twipsPerPixel());
    splash.exec();

    window.showMaximized();
    // The splash held the keyboard focus itself, outside the window manager's view; asked
    // plainly, the manager gives it to the main window rather than leaving it with no window.
    window.activateWindow();
    ShownFonts::load(window);
    state.document.offerRecovery();
    // Opens what later starts handed over while the splash was up.
    window.controlReturned();
    if (!file.empty())
        openNamed(window, file);
    return QApplication::exec();
}

} // namespace

void Program::useStyle()
{
    QApplication::setStyle(
        new SharedIconStyle(new FocusRingStyle(new BandedScrollBarStyle(new ButtonPanelStyle))));
    // The style draws no focus mark of its own, so every window needs the ring, Qt's own too.
    FocusRing::followEveryWindow();
}

std::optional<int> Program::answerWithoutWindows(const CommandLine &line)
{
    switch (line.mode) {
    case CommandLine::Mode::Help:
        std::fputs(line.usage.c_str(), stdout);
        return 0;
    case CommandLine::Mode::Version:
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    case CommandLine::Mode::Invalid:
        std::fprintf(stderr, "tallowby: %s\n\n%s", line.error.c_str(), line.usage.c_str());
        return 2;
    default:
        return std::nullopt;
    }
}

int Program::run(const CommandLine &line)
{
    switch (line.mode) {
    case CommandLine::Mode::Story:
        return Export::story(line);
    case CommandLine::Mode::PrintTo:
        return Export::printTo(line);
    default:
        return runWindow(line);
    }
}
