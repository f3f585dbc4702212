/*
 * Declares a window with a list, a text box and two buttons, which works on the main window
 * through a reference.
 */
#pragma once

#include "dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class QLabel;
class QListWidget;
class QPushButton;
class tallow;

// "Change Button": renames the buttons of sections 2 to 6.
class Form1 : public TextEntryWindow
{
    Q_OBJECT

public:
    Form1(tallow &main, Platform &platform, QWidget *parent = nullptr);

    QLabel *Label1, *Label2;
    QListWidget *List1;
    EightBitLineEdit *Text1;
    QPushButton *Command1, *Command2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copyChosenName();
    void renameChosenButton();

    // Held by reference, so the main window must outlive this one.
    tallow &m_main;
};
