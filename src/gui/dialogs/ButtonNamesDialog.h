#pragma once

#include "gui/dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class QListWidget;
class QPushButton;
class MainWindow;

// "Change Button": renames the buttons of sections 2 to 6.
class ButtonNamesDialog : public TextEntryWindow
{
    Q_OBJECT

public:
    ButtonNamesDialog(MainWindow &main, Platform &platform, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copyChosenName();
    void renameChosenButton();

    MainWindow &m_main;
    QListWidget *m_buttonList = nullptr;
    EightBitLineEdit *m_nameBox = nullptr;
};
