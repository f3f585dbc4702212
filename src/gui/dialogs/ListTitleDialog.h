#pragma once

#include "gui/dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class ItemListEditor;
class QLabel;
class QPushButton;
class MainWindow;

// "Replace Title": renames section 7 or 8 from the item-list editor.
class ListTitleDialog : public TextEntryWindow
{
    Q_OBJECT

public:
    ListTitleDialog(ItemListEditor &editor, MainWindow &main, Platform &platform, QWidget *parent = nullptr);

    QLabel *Label1;
    EightBitLineEdit *Text1;
    QPushButton *Command1, *Command2;

private:
    void renameSection();

    ItemListEditor &m_editor;
    MainWindow &m_main;
};
