#pragma once

#include <QMainWindow>
#include <QRect>
#include <QString>

class QAction;
class QLabel;
class QPushButton;
class MainWindow;
struct Platform;

// "Tallowby Help": fixed help pages beside the main window. Once loaded it keeps its page,
// the graph page included, until it is closed.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Both load the one help window if it is not loaded yet and bring it forward.
    static HelpWindow &showHelp(MainWindow &main, Platform &platform);
    static HelpWindow &showGraphPage(MainWindow &main, Platform &platform);
    static void unload();
    static HelpWindow *loaded();

    QLabel *Label2, *Label7, *Label1, *Label6, *Label3, *Label5, *Label8, *Label4;
    QLabel *Picture1, *Picture2;
    QPushButton *Command1, *Command2;
    QAction *menuexit;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    HelpWindow(MainWindow &main, Platform &platform);
    static HelpWindow &loadFor(MainWindow &main, Platform &platform);

    static constexpr double textPoints = 9.75;

    QLabel *addText(const char *name, const QRect &twips, const QString &text, double points = textPoints);
    QLabel *addPicture(const char *name, const QRect &twips);
    void bringForward();
    void setFirstPageVisible(bool visible);
    void switchMore();
    void switchWhatsNew();
    void turnToGraphPage();

    MainWindow &m_main;
    QWidget *m_client;
    bool m_hasBeenActive = false;
};
