// The display benchmark's baseline: the least a Qt desktop program does for the same actions, an
// empty maximised main window whose File menu opens, with an item per size given ("640x480 ...")
// that opens an empty modal dialog of that size: "&1", "&2" ...

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("baseline"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("file"));
    for (int i = 1; i < argc; ++i) {
        const QStringList size = QString::fromLocal8Bit(argv[i]).split(QLatin1Char('x'));
        if (size.size() != 2)
            return 2;
        const QSize pixels(size[0].toInt(), size[1].toInt());
        QAction *item = file->addAction(QStringLiteral("&%1").arg(i), &window, [&window, pixels] {
            QDialog dialog(&window);
            dialog.setObjectName(QStringLiteral("dialog"));
            dialog.setFixedSize(pixels);
            dialog.exec();
        });
        item->setObjectName(QStringLiteral("dialog%1").arg(i));
    }
    window.showMaximized();
    return QApplication::exec();
}
