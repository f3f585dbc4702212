#include "app/Program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallowby"));
    QApplication::setDesktopFileName(QStringLiteral("org.tallowby.Tallowby"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/org.tallowby.Tallowby-48.png"));
    icon.addFile(QStringLiteral(":/icons/org.tallowby.Tallowby-256.png"));
    QApplication::setWindowIcon(icon);
    return Program::run();
}
