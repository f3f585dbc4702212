#include "accessibility/ShownWindows.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>

// The windows a screen reader in another process reads: one command a line on the standard input,
// each answered on the standard output, its answer closed by a line holding a dot.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ShownWindows windows;
    QTextStream in(stdin);
    QSocketNotifier commands(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        const QString command = in.readLine();
        if (command.isNull() || command == QLatin1String("quit")) {
            commands.setEnabled(false);
            QApplication::quit();
            return;
        }
        std::printf("%s\n.\n", windows.run(command).toUtf8().constData());
        std::fflush(stdout);
    });
    std::printf("ready\n.\n");
    std::fflush(stdout);
    return QApplication::exec();
}
