#pragma once

#include "gui/document/DocumentField.h"

#include <QDialog>

#include <string>

class ItemList;

class LimitedTextBox;
class QAction;
class QLabel;
class BrowsingList;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QScrollBar;
class QPushButton;
class ClipboardCommands;
class MainWindowInterface;
class SearchCommands;
struct Platform;
struct ProgramState;

// The item-list editor of sections 7 and 8: up to twenty named notes and the section's
// confidence, written into the document as they are edited.
class ItemListEditor : public QDialog
{
    Q_OBJECT

public:
    // The main window's own commands, which Find and the clipboard items of this window share.
    struct TextCommands
    {
        SearchCommands &search;
        ClipboardCommands &clipboard;
    };

    // Tags, colours and captions the window for section 7 or 8 and positions its slider; the
    // list is filled when the window is first activated. It opens maximised.
    // Opened by a search, it shows the item where the search stands, with the match selected.
    enum class Opening { AtFirstItem, AtMatch };
    ItemListEditor(MainWindowInterface &main, Platform &platform, TextCommands commands, int section,
                   QWidget *parent = nullptr, Opening opening = Opening::AtFirstItem);

    // Loads the window again for another opening, as the constructor loads it for its first:
    // a window kept built between openings opens as a new one would.
    void load(int section, Opening opening = Opening::AtFirstItem);

    // The title label shows the window's caption, so a new caption set with setWindowTitle
    // appears there on the next activation.
    int section() const { return m_section; }
    // The controls the user edits, by their role.
    LimitedTextBox *noteBox() const { return m_noteBox; }
    QScrollBar *confidenceSlider() const { return m_confidenceSlider; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls(QWidget *client);
    void createMenus(QMenuBar *bar);
    void connectControls();
    void applySectionColours();
    void nameSectionControls();
    void positionSlider();

    void showTitle();
    void activationHandling();
    void fillList();
    void documentEdited(DocumentField field, int number);
    // The list, the shown item's name and note as the document holds them.
    void showList();
    void hideItem();
    // Shows the item, with the focus in its note unless the list keeps it.
    void showItem(int item, bool focusNote);
    void entryChosen();
    void newItem();
    void deleteItem();
    void renameItem();
    void itemTextChanged();
    void sliderChanged(int value);
    void findFirst();
    void findNext();
    void followDoubleClick();
    void setClipboardItemsEnabled(bool enabled);
    void openTitleWindow();

    ItemList items() const;

    MainWindowInterface &m_main;
    Platform &m_platform;
    const TextCommands m_commands;
    ProgramState &m_state;
    int m_section = 7; // 7 or 8
    int m_current = 0; // the item shown in the note box, 0 for none
    bool m_initialised = false;
    // The first activation ran as the window was shown; the platform's activation is still to come.
    bool m_activatedOnShow = false;
    // Until the first item has been shown.
    bool m_atMatch = false;
    // Set on activation, so that showing an item's text does not reset the search.
    bool m_firstDisplay = false;

    QLabel *m_titleLabel = nullptr;
    BrowsingList *m_itemList = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_exitButton = nullptr;
    QLabel *m_itemNameLabel = nullptr;
    QPushButton *m_renameButton = nullptr;
    LimitedTextBox *m_noteBox = nullptr;
    QLabel *m_confidenceValue = nullptr;
    QScrollBar *m_confidenceSlider = nullptr;

    QAction *m_exitItem = nullptr;
    QAction *m_findItem = nullptr;
    QAction *m_findNextItem = nullptr;
    QAction *m_selectAllItem = nullptr;
    QAction *m_copyItem = nullptr;
    QAction *m_pasteItem = nullptr;
    QAction *m_cutItem = nullptr;
    QAction *m_titleItem = nullptr;
};
