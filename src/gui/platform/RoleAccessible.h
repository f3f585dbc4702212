#pragma once

#include <QAccessibleWidget>

// A control that Qt reads as nothing in particular, read in the role the window gives it; a
// separator has no name.
class RoleAccessible : public QAccessibleWidget
{
public:
    RoleAccessible(QWidget *widget, QAccessible::Role role);

    QString text(QAccessible::Text kind) const override;
};
