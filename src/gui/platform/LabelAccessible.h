#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class QLabel;

// A label as a screen reader reads it: a caption by the text it shows, blanks collapsed and
// without an access key's "&"; a picture or a bar by the name the window gives it; a bar with the
// value it draws; decoration as an unnamed separator.
class LabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit LabelAccessible(QLabel *label);

    // Asked each time: a label becomes a bar once it is given a value.
    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const QLabel *label() const;
};
