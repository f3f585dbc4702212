#pragma once

#include "gui/dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class QAction;
class QLabel;
class QPushButton;
class MainWindow;

// "The Review": the one-line review under the main window's byline.
class ReviewDialog : public TextEntryWindow
{
    Q_OBJECT

public:
    ReviewDialog(MainWindow &main, Platform &platform, QWidget *parent = nullptr);

    QLabel *Label1;
    EightBitLineEdit *Text1;
    QPushButton *Command1;
    QAction *menuexit;

private:
    void confirm();

    MainWindow &m_main;
    QString m_previousReview;
};
