/*
 * Declares a window built on TextEntryWindow that pairs a list of buttons with a box for the new
 * name; it holds the main window by reference, so that must outlive it.
 */
#pragma once

#include "gui/dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class QListWidget;
class QPushButton;
class MainWindowInterface;

// "Change Button": renames the buttons of sections 2 to 6.
class ButtonNamesDialog : public TextEntryWindow
{
    Q_OBJECT

public:
    ButtonNamesDialog(MainWindowInterface &main, Platform &platform, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copyChosenName();
    void renameChosenButton();

    MainWindowInterface &m_main;
    QListWidget *m_buttonList = nullptr;
    EightBitLineEdit *m_nameBox = nullptr;
};
