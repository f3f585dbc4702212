/*
 * Describes a QLabel to a screen reader from the label's state at the moment of asking. Role, text
 * and value each consult AccessibleNames afresh and nothing is cached, so the answers follow the
 * label as it changes.
 */
#include "gui/platform/LabelAccessible.h"

#include "gui/platform/AccessibleNames.h"

#include <QLabel>
#include <QTextDocumentFragment>

LabelAccessible::LabelAccessible(QLabel *label) : QAccessibleWidget(label) {}

QAccessible::Role LabelAccessible::role() const
{
    // Tested first, so a decorative label stays a separator even if it holds a picture or a value.
    if (AccessibleNames::isDecoration(label()))
        return QAccessible::Separator;
    if (AccessibleNames::barValue(label()).isValid())
        return QAccessible::ProgressBar;
    return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
}

const QLabel *LabelAccessible::label() const
{
    // The cast holds because the constructor accepts nothing but a QLabel.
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
    // Qt's own labels (in its dialogs) may hold rich text: they are read by its words.
    const Qt::TextFormat format = label()->textFormat();
    // With AutoText, "<b>Total</b>" is read as "Total"; with PlainText the tags are kept as text.
    const bool rich =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label()->text()));
    const QString shown =
        rich ? QTextDocumentFragment::fromHtml(label()->text()).toPlainText() : label()->text();
    // QLabel treats "&" as an access key only when it has a buddy.
    return AccessibleNames::shownText(shown, label()->buddy() != nullptr);
}

void *LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Same test as in role(), so the bar role and the value interface appear together. The cast
    // matters: the value interface is a second base, and a void pointer gets no later adjustment.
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
