#pragma once

#include "session/DocumentModel.h"

#include <string>

class ItemListEditor;
class QString;
struct SessionContext;

// The item-list editor of sections 7 and 8: items added, chosen, written in, cut and pasted,
// renamed and deleted, the section's confidence and its title.
class ItemListActions
{
public:
    explicit ItemListActions(SessionContext &context) : m_context(context) {}

    // Opens the editor from the main window, works in it and closes it.
    void openAndWork();
    // Works in an editor however it was opened (a search opens one too) and closes it.
    void work(ItemListEditor &editor);

private:
    DocumentModel::ItemList &list();
    DocumentModel::Item &currentItem();
    // The editor shows an item's text without its trailing blanks, and from now on that is
    // the text the user works on and what the record holds once the editor stores it.
    void shown(int item);
    QString itemNameAnswer();
    void expectListShowsModel();

    void newItem();
    void chooseItem();
    void editText();
    void useClipboard();
    void deleteItem();
    void renameItem();
    void moveSlider();
    void retitle();
    // A match that Find shows closes the editor; the main window then shows it.
    void find();
    void close();

    SessionContext &m_context;
    ItemListEditor *m_editor = nullptr; // while working in it
    int m_section = 7;
    int m_current = 0; // the item shown in the editor, 0 for none
    // The shown item's text as the record holds it: the editor stores it only on some commands,
    // and Delete of the last place leaves exactly this there.
    std::string m_storedText;
};
