#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QKeyEvent;
class QMenu;
class QObject;
class QUndoStack;

// Undo and Redo as a text box takes them: the keys and the context menu's items go to the
// document's history, given as the window's two actions, never to the box's own undo, which
// would undo only that box and only what it saw typed.
class HistoryKeys
{
public:
    struct Actions
    {
        QAction *undo = nullptr;
        QAction *redo = nullptr;
    };
    // A window's Undo and Redo over the history, captioned with the step's subject ("&Undo
    // Typing"), enabled only when there is a step, and with their keys (Qt sets none).
    static Actions createActions(QUndoStack &stack, QObject *parent);

    // Qt's own keys, with Ctrl+Shift+Z and Ctrl+Y for Redo where the desktop names neither.
    static QList<QKeySequence> undoKeys();
    static QList<QKeySequence> redoKeys();
    static bool isHistoryKey(const QKeyEvent &event);
    // Puts `own` in the place of the menu's standard item of that object name ("edit-undo").
    static void replaceStandard(QMenu &menu, const char *standardName, QAction *own);

    void setActions(QAction *undo, QAction *redo);
    // True for Undo and Redo keys, which go to the history (or nowhere without one).
    bool take(const QKeyEvent &event) const;
    void replaceIn(QMenu &menu) const;

private:
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};
