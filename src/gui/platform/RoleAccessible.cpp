/*
 * Hands the given role to Qt's widget accessible and answers name queries on separators with an
 * empty string.
 */
#include "gui/platform/RoleAccessible.h"

RoleAccessible::RoleAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

QString RoleAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && role() == QAccessible::Separator)
        return {};
    return QAccessibleWidget::text(kind);
}
