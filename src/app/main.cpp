/*
 * Parses the arguments, sets up the Qt application and hands over to Program::run, whose result
 * becomes the exit status.
 */
#include "app/ButtonPanelStyle.h"
#include "app/CommandLine.h"
#include "app/LazyIconEngine.h"
#include "app/Program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    const CommandLine line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    // The exports show no window, so they need no desktop either.
    const bool exporting = line.mode == CommandLine::Mode::Story || line.mode == CommandLine::Mode::PrintTo;
    // Qt picks its platform plugin while QApplication is constructed, so this must come before it.
    // A platform the user has already set is kept.
    if (exporting && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(new ButtonPanelStyle);
    QApplication::setApplicationName(QStringLiteral("Tallowby"));
    QApplication::setDesktopFileName(QStringLiteral("org.tallowby.Tallowby"));
    // QIcon takes ownership of the engine, which chooses by the sizes stated here without opening
    // the files.
    QApplication::setWindowIcon(QIcon(new LazyIconEngine(
        {{QSize(48, 48), QStringLiteral(":/icons/org.tallowby.Tallowby-48.png")},
         {QSize(256, 256), QStringLiteral(":/icons/org.tallowby.Tallowby-256.png")}})));
    return Program::run(line);
}
