/*
 * Answers a button's access key with a plain click by filtering events before Qt handles them. One
 * filter object watches a message box and its buttons: a button's shortcut event goes to
 * clickAtOnce, a letter pressed on the box is matched against the buttons' shortcuts.
 */
#include "gui/platform/AccessKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcutEvent>

namespace {

// QMessageBox takes a button's letter pressed alone as its access key, and animates that click
// too; this answers the letter first, for the buttons shown.
class MessageBoxKeys : public QObject
{
public:
    explicit MessageBoxKeys(QMessageBox &box) : QObject(&box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut)
            return AccessKeys::clickAtOnce(*static_cast<QAbstractButton *>(watched), *event);
        if (watched != &m_box || event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        // Shift is not in this test, so a capital letter counts as well.
        if (press->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        for (QAbstractButton *button : m_box.buttons()) {
            const QKeySequence shortcut = button->shortcut();
            // The key is compared without its modifier: "&Yes" has the shortcut Alt+Y, and a plain
            // Y matches it.
            if (button->isVisible() && !shortcut.isEmpty() && shortcut[0].key() == press->key()) {
                button->click();
                return true;
            }
        }
        return false;
    }

private:
    QMessageBox &m_box;
};

} // namespace

bool AccessKeys::clickAtOnce(QAbstractButton &button, QEvent &event)
{
    if (event.type() != QEvent::Shortcut)
        return false;
    const auto &shortcut = static_cast<const QShortcutEvent &>(event);
    if (shortcut.isAmbiguous() || shortcut.key() != button.shortcut())
        return false;
    button.click();
    return true;
}

void AccessKeys::actAtOnce(QMessageBox &box)
{
    // The box owns the filter. Buttons added after this call get no filter for their shortcut
    // events.
    auto *keys = new MessageBoxKeys(box);
    box.installEventFilter(keys);
    for (QAbstractButton *button : box.buttons())
        button->installEventFilter(keys);
}
