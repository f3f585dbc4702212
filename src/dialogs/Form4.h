#pragma once

#include "dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class QAction;
class QLabel;
class QPushButton;
class tallow;

// "The Review": the one-line review under the main window's byline.
class Form4 : public TextEntryWindow
{
    Q_OBJECT

public:
    Form4(tallow &main, Platform &platform, QWidget *parent = nullptr);

    QLabel *Label1;
    EightBitLineEdit *Text1;
    QPushButton *Command1;
    QAction *menuexit;

private:
    void confirm();

    tallow &m_main;
    QString m_previousReview;
};
