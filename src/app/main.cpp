#include "app/CommandLine.h"
#include "app/Program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    const CommandLine line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    // The exports show no window, so they need no desktop either.
    const bool exporting = line.mode == CommandLine::Mode::Story || line.mode == CommandLine::Mode::PrintTo;
    if (exporting && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallowby"));
    QApplication::setDesktopFileName(QStringLiteral("org.tallowby.Tallowby"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/org.tallowby.Tallowby-48.png"));
    icon.addFile(QStringLiteral(":/icons/org.tallowby.Tallowby-256.png"));
    QApplication::setWindowIcon(icon);
    return Program::run(line);
}
