#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class MainWindow;
struct Platform;

// Every distinct word of four or more letters in the document; one can be searched for.
class WordListDialog : public QDialog
{
    Q_OBJECT

public:
    WordListDialog(MainWindow &main, Platform &platform, QWidget *parent = nullptr);

    QListWidget *List1;
    QPushButton *Command1, *Command2;
    QLabel *Label2, *Label3, *Label4;
    QAction *menuexit;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scan();
    void findWord();
    void tell(const char *text);

    MainWindow &m_main;
    Platform &m_platform;
    bool m_scanned = false;
};
