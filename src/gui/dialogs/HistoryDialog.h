#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class MainWindow;
struct Platform;

// The files opened in this run; choosing one asks the main window to open it.
class HistoryDialog : public QDialog
{
    Q_OBJECT

public:
    HistoryDialog(MainWindow &main, Platform &platform, QWidget *parent = nullptr);

    QLabel *Label1;
    QPushButton *Command1, *Command2;
    QListWidget *List1;

private:
    void choose();

    MainWindow &m_main;
    Platform &m_platform;
};
