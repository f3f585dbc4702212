/*
 * Presents the arrow pair to Qt's accessibility layer as a single spin box without children. Qt
 * calls the factory to wrap a control, then finds the value interface through interface_cast.
 * Reads go straight to the control, while a value set from outside is clamped, rounded and passed
 * to enterValue.
 */
#include "gui/widgets/SpinButtonAccessible.h"

#include "gui/widgets/SpinButton.h"

#include <algorithm>
#include <cmath>

SpinButtonAccessible::SpinButtonAccessible(SpinButton *spin) : QAccessibleWidget(spin, QAccessible::SpinBox)
{
}

QAccessibleInterface *SpinButtonAccessible::create(const QString &className, QObject *object)
{
    auto *spin = qobject_cast<SpinButton *>(object);
    // A null result leaves the object to Qt's other factories.
    if (className != QLatin1String("SpinButton") || !spin)
        return nullptr;
    return new SpinButtonAccessible(spin);
}

SpinButton *SpinButtonAccessible::spin() const
{
    return static_cast<SpinButton *>(widget());
}

int SpinButtonAccessible::childCount() const
{
    return 0;
}

QAccessibleInterface *SpinButtonAccessible::child(int) const
{
    return nullptr;
}

void *SpinButtonAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant SpinButtonAccessible::currentValue() const
{
    return spin()->value();
}

void SpinButtonAccessible::setCurrentValue(const QVariant &value)
{
    const double wanted = value.toDouble();
    // NaN would pass through the clamp, and rounding it gives no defined integer.
    if (std::isnan(wanted))
        return;
    // Beyond the range it is the range's end, whatever the reader sends: the window stores it as
    // given.
    const double inRange = std::clamp(wanted, double(spin()->minimum()), double(spin()->maximum()));
    // Clamping before rounding keeps the result within int: with a range of 0 to 100, 250 becomes
    // 100 and 41.5 becomes 42.
    spin()->enterValue(int(std::lround(inRange)));
}

QVariant SpinButtonAccessible::maximumValue() const
{
    return spin()->maximum();
}

QVariant SpinButtonAccessible::minimumValue() const
{
    return spin()->minimum();
}

QVariant SpinButtonAccessible::minimumStepSize() const
{
    return spin()->step();
}
