#include "gui/app/CommandLine.h"
#include "gui/app/DisplayOpening.h"
#include "gui/app/FontDatabaseReader.h"
#include "gui/app/Program.h"

#include <QApplication>
#include <QIcon>

#include <optional>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Tallowby"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2"));
    CommandLine line;
    {
        // Read before any window system is reached, so --help, --version and a wrong option
        // need no display; the GUI application made below still sees Qt's own options.
        const QCoreApplication core(argc, argv);
        line = CommandLine::parse(QCoreApplication::arguments());
        line.takeRawNames(std::vector<std::string>(argv, argv + argc));
        if (const std::optional<int> status = Program::answerWithoutWindows(line))
            return *status;
    }
    // The exports show no window, so they need no desktop either.
    const bool exporting = line.mode == CommandLine::Mode::Story || line.mode == CommandLine::Mode::PrintTo;
    if (exporting && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const std::optional<int> status = DisplayOpening::refusal(line))
        return *status;
    DisplayOpening opening(line);
    QApplication app(argc, argv);
    // Before anything else, so that the fonts are read while the windows are built.
    const FontDatabaseReader fonts;
    opening.opened();
    Program::useStyle();
    QApplication::setDesktopFileName(QStringLiteral("org.tallowby.Tallowby"));
    // The window's own icon is the small picture only: an X11 desktop is sent every size a window
    // icon has, decoded, when the first window is made, and the larger sizes come from the
    // installed icon theme through the desktop entry.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/org.tallowby.Tallowby-48.png"), QSize(48, 48));
    QApplication::setWindowIcon(icon);
    return Program::run(line);
}
