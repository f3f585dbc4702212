/*
 * Declares a text box window tied to two others, the item-list editor and the main window.
 */
#pragma once

#include "dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class Form2;
class QLabel;
class QPushButton;
class tallow;

// "Replace Title": renames section 7 or 8 from the item-list editor.
class Form5 : public TextEntryWindow
{
    Q_OBJECT

public:
    Form5(Form2 &editor, tallow &main, Platform &platform, QWidget *parent = nullptr);

    QLabel *Label1;
    EightBitLineEdit *Text1;
    QPushButton *Command1, *Command2;

private:
    void renameSection();

    // Neither reference can be rebound, so both windows must outlive this one.
    Form2 &m_editor;
    tallow &m_main;
};
