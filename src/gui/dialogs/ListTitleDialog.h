#pragma once

#include "gui/dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class ItemListEditor;
class MainWindow;

// "Replace Title": renames section 7 or 8 from the item-list editor.
class ListTitleDialog : public TextEntryWindow
{
    Q_OBJECT

public:
    ListTitleDialog(ItemListEditor &editor, MainWindow &main, Platform &platform, QWidget *parent = nullptr);

private:
    void renameSection();

    ItemListEditor &m_editor;
    MainWindow &m_main;
    EightBitLineEdit *m_titleBox = nullptr;
};
