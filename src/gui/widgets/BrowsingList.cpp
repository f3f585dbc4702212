/*
 * Sends Return and Enter out as a signal and leaves other keys to QListWidget.
 */
#include "gui/widgets/BrowsingList.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

BrowsingList::BrowsingList(QWidget *parent) : QListWidget(parent) {}

void BrowsingList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit entered();
        return;
    }
    // Selection signals fire inside the call below, while this is set.
    const QScopedValueRollback browsing(m_browsing, true);
    QListWidget::keyPressEvent(event);
}
