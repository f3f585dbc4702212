/*
 * Declares an entry window tied to one open ItemListEditor, which tells it the section to rename
 * and receives the new caption.
 */
#pragma once

#include "gui/dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class ItemListEditor;
class MainWindowInterface;

// "Replace Title": renames section 7 or 8 from the item-list editor.
class ListTitleDialog : public TextEntryWindow
{
    Q_OBJECT

public:
    ListTitleDialog(ItemListEditor &editor, MainWindowInterface &main, Platform &platform,
                    QWidget *parent = nullptr);

private:
    void renameSection();

    ItemListEditor &m_editor;
    MainWindowInterface &m_main;
    EightBitLineEdit *m_titleBox = nullptr;
};
