// The start-up baseline: the least a Qt desktop program shows, an empty maximised main window with
// a menu bar. Started by the start-up comparison, whose probe ends it once the window is shown.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.showMaximized();
    return QApplication::exec();
}
