#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class tallow;
struct Platform;

// The files opened in this run; choosing one asks the main window to open it.
class history : public QDialog
{
    Q_OBJECT

public:
    history(tallow &main, Platform &platform, QWidget *parent = nullptr);

    QLabel *Label1;
    QPushButton *Command1, *Command2;
    QListWidget *List1;

private:
    void choose();

    tallow &m_main;
    Platform &m_platform;
};
