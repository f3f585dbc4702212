#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class SpinButton;

// A pair of arrows as a screen reader meets it: one spin button whose value it reads and sets.
// The arrows are not read on their own; the value does what they do.
class SpinButtonAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SpinButtonAccessible(SpinButton *spin);
    // The factory for Qt, keyed on the control's class name.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    SpinButton *spin() const;
};
