#pragma once

#include <array>

class QAction;
class QMenu;

// The main window's menu items, made by the window with its menus; their object names are in
// MainWindowNames.
struct MainWindowMenu
{
    // File
    QAction *newItem = nullptr;
    QAction *openItem = nullptr;
    QAction *saveItem = nullptr;
    QAction *saveAsItem = nullptr;
    QAction *historyItem = nullptr;
    QAction *companyItem = nullptr;
    QAction *ownerNameItem = nullptr;
    QAction *reviewItem = nullptr;
    QAction *messageItem = nullptr;
    QMenu *backgroundMenu = nullptr;
    std::array<QAction *, 15> backgroundItems{}; // indices 0..7 and 14
    QAction *textBoxColourItem = nullptr;
    QAction *printItem = nullptr;
    QAction *exitItem = nullptr;
    // Edit
    QAction *undoItem = nullptr;
    QAction *redoItem = nullptr;
    QAction *findItem = nullptr;
    QAction *findNextItem = nullptr;
    QAction *wordListItem = nullptr;
    QAction *selectAllItem = nullptr;
    QAction *copyItem = nullptr;
    QAction *pasteItem = nullptr;
    QAction *cutItem = nullptr;
    QAction *buttonNamesItem = nullptr;
    // Window, and the two items on the menu bar itself
    QAction *storyItem = nullptr;
    QAction *graphItem = nullptr;
    QAction *blackboardItem = nullptr;
    QAction *chartItem = nullptr;
    QAction *todoItem = nullptr;
    QAction *helpItem = nullptr;
};
