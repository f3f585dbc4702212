#include "gui/platform/LabelAccessible.h"

#include "gui/platform/AccessibleNames.h"

#include <QLabel>

LabelAccessible::LabelAccessible(QLabel *label) : QAccessibleWidget(label) {}

QAccessible::Role LabelAccessible::role() const
{
    if (AccessibleNames::isDecoration(label()))
        return QAccessible::Separator;
    if (AccessibleNames::barValue(label()).isValid())
        return QAccessible::ProgressBar;
    return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
}

const QLabel *LabelAccessible::label() const
{
    return static_cast<const QLabel *>(widget());
}

QString LabelAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    if (AccessibleNames::isDecoration(label()))
        return {};
    QString given = AccessibleNames::pictureName(label());
    if (!given.isEmpty())
        return given;
    return AccessibleNames::shownText(label()->text(), label()->buddy() != nullptr);
}

void *LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface && AccessibleNames::barValue(label()).isValid())
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant LabelAccessible::currentValue() const
{
    return AccessibleNames::barValue(label());
}

// A bar only shows its value.
void LabelAccessible::setCurrentValue(const QVariant &) {}

QVariant LabelAccessible::maximumValue() const
{
    return 100;
}

QVariant LabelAccessible::minimumValue() const
{
    return 0;
}

QVariant LabelAccessible::minimumStepSize() const
{
    return 0;
}
