/*
 * Ties F10 to a menu bar and looks through the bar's items at each press, so a menu added or
 * hidden later is taken into account.
 */
#include "gui/widgets/MenuBarKey.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>

namespace {

void openFirstMenu(QMenuBar &bar)
{
    const QList<QAction *> items = bar.actions();
    const auto menu = std::find_if(items.begin(), items.end(),
                                   [](const QAction *item) { return item->menu() && item->isVisible(); });
    if (menu != items.end()) {
        bar.setActiveAction(*menu);
        return;
    }
    if (items.isEmpty())
        return;
    bar.setActiveAction(items.front());
    // The bar's own keys move along it and choose the highlighted item.
    bar.setFocus(Qt::MenuBarFocusReason);
}

} // namespace

void MenuBarKey::add(QMenuBar &bar)
{
    // The bar owns the shortcut and is the connection's context, so the captured reference is not
    // used after the bar is gone.
    auto *key = new QShortcut(QKeySequence(Qt::Key_F10), &bar);
    QObject::connect(key, &QShortcut::activated, &bar, [&bar] { openFirstMenu(bar); });
}
