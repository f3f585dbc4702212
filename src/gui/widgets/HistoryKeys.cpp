/*
 * Builds Undo and Redo actions over a QUndoStack and routes a text box's keys and context menu to
 * them. The same two key lists serve as the actions' shortcuts and as the test for key presses, so
 * both agree. A box claims a key with isHistoryKey, then hands the key press to take, which
 * triggers the action passed to setActions.
 */
#include "gui/widgets/HistoryKeys.h"

#include "gui/platform/AccessibleNames.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QUndoStack>

namespace {

bool matches(const QKeyEvent &event, const QList<QKeySequence> &keys)
{
    // The keypad flag is dropped because contains needs an exact match, modifiers included.
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    return keys.contains(pressed);
}

void triggerIfEnabled(QAction *action)
{
    if (action && action->isEnabled())
        action->trigger();
}

} // namespace

HistoryKeys::Actions HistoryKeys::createActions(QUndoStack &stack, QObject *parent)
{
    const Actions actions{stack.createUndoAction(parent, QStringLiteral("&Undo")),
                          stack.createRedoAction(parent, QStringLiteral("&Redo"))};
    actions.undo->setShortcuts(undoKeys());
    actions.redo->setShortcuts(redoKeys());
    // The captions name the step, so they change with every edit.
    AccessibleNames::announceCaptionChanges(actions.undo);
    AccessibleNames::announceCaptionChanges(actions.redo);
    return actions;
}

QList<QKeySequence> HistoryKeys::undoKeys()
{
    return QKeySequence::keyBindings(QKeySequence::Undo);
}

QList<QKeySequence> HistoryKeys::redoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Where Qt's list holds only Ctrl+Y, the result is Ctrl+Y, Ctrl+Shift+Z, with no duplicate.
    for (const QKeySequence &extra :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!keys.contains(extra))
            keys.append(extra);
    return keys;
}

bool HistoryKeys::isHistoryKey(const QKeyEvent &event)
{
    return matches(event, undoKeys()) || matches(event, redoKeys());
}

void HistoryKeys::replaceStandard(QMenu &menu, const char *standardName, QAction *own)
{
    QAction *standard = menu.findChild<QAction *>(QLatin1String(standardName));
    if (!standard || !own)
        return;
    // Insert before removing: the standard item marks the position, and without it the new one
    // would land at the menu's end.
    menu.insertAction(standard, own);
    menu.removeAction(standard);
}

void HistoryKeys::setActions(QAction *undo, QAction *redo)
{
    m_undo = undo;
    m_redo = redo;
}

bool HistoryKeys::take(const QKeyEvent &event) const
{
    if (matches(event, undoKeys())) {
        triggerIfEnabled(m_undo);
        // The key counts as taken even when the action is null or disabled, so the box's own
        // handling never sees it.
        return true;
    }
    if (matches(event, redoKeys())) {
        triggerIfEnabled(m_redo);
        return true;
    }
    return false;
}

void HistoryKeys::replaceIn(QMenu &menu) const
{
    replaceStandard(menu, "edit-undo", m_undo);
    replaceStandard(menu, "edit-redo", m_redo);
}
