/*
 * Keeps what screen readers are told as dynamic properties on the controls and sends accessibility
 * events when a reading changes. The factory turns the decoration and role properties into an
 * accessible object when Qt asks for one, so they must be set earlier.
 */
#include "gui/platform/AccessibleNames.h"

#include "gui/platform/LabelAccessible.h"
#include "gui/platform/RoleAccessible.h"

#include <QAction>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QRegularExpression>

namespace {

const char *pictureNameProperty = "accessiblePictureName";
const char *barValueProperty = "accessibleBarValue";
const char *decorationProperty = "accessibleDecoration";
const char *roleProperty = "accessibleRole";
const char *announcedCaptionProperty = "accessibleAnnouncedCaption";

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Qt calls the factory with the object's own class name first, then with those of its base
    // classes. A plain QLabel therefore ends here even when marked as decoration, while a subclass
    // with its own class name has its decoration or role answered first.
    if (className == QLatin1String("QLabel"))
        return new LabelAccessible(static_cast<QLabel *>(widget));
    if (AccessibleNames::isDecoration(widget))
        return new RoleAccessible(widget, QAccessible::Separator);
    const QVariant role = widget->property(roleProperty);
    if (role.isValid())
        return new RoleAccessible(widget, QAccessible::Role(role.toInt()));
    return nullptr;
}

// The letter an access key's "&" marks, or nothing.
QChar accessKey(const QString &caption)
{
    // "Q&&A &Plan" gives P: the doubled "&" is skipped as a pair. An "&" at the very end marks
    // nothing.
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != u'&')
            continue;
        if (caption[at + 1] != u'&')
            return caption[at + 1].toUpper();
        ++at;
    }
    return {};
}

void announceName(QObject *object)
{
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace

namespace AccessibleNames {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString shownText(const QString &caption, bool accessKeys)
{
    QString shown = caption;
    if (accessKeys) {
        // Each match takes the "&" and the character after it, so "Q&&A &Plan" becomes "Q&A Plan".
        static const QRegularExpression marker(QStringLiteral("&(.)"));
        shown.replace(marker, QStringLiteral("\\1"));
    }
    return shown.simplified();
}

void setPictureName(QLabel *label, const QString &name)
{
    // A label without the property reads as an empty name, so giving it an empty name announces
    // nothing.
    if (pictureName(label) == name)
        return;
    label->setProperty(pictureNameProperty, name);
    announceName(label);
}

QString pictureName(const QLabel *label)
{
    return label->property(pictureNameProperty).toString();
}

void setBarValue(QLabel *bar, double value)
{
    // A bar without a value yet holds an invalid QVariant, which differs from 0, so a first value
    // of 0 is still stored and announced.
    if (barValue(bar) == QVariant(value))
        return;
    bar->setProperty(barValueProperty, value);
    QAccessibleValueChangeEvent event(bar, value);
    QAccessible::updateAccessibility(&event);
}

QVariant barValue(const QLabel *bar)
{
    return bar->property(barValueProperty);
}

void markDecoration(QWidget *widget)
{
    widget->setProperty(decorationProperty, true);
}

bool isDecoration(const QWidget *widget)
{
    return widget->property(decorationProperty).toBool();
}

void setRole(QWidget *widget, QAccessible::Role role)
{
    widget->setProperty(roleProperty, int(role));
}

// Copies the label's text as it is now; a later change of the label needs another call.
void nameAfterLabel(QWidget *box, const QLabel *label)
{
    box->setAccessibleName(shownText(label->text()));
}

void nameAsCaption(QListWidgetItem *entry)
{
    const QString caption = entry->text();
    entry->setData(Qt::AccessibleTextRole, shownText(caption));
    const QChar key = accessKey(caption);
    entry->setData(Qt::AccessibleDescriptionRole,
                   key.isNull() ? QString() : QStringLiteral("access key ") + key);
}

void announceCaptionChanges(QAction *item)
{
    item->setProperty(announcedCaptionProperty, item->text());
    // QAction::changed also fires for changes such as enabling or checking, so the caption last
    // announced is kept in a property and compared.
    QObject::connect(item, &QAction::changed, item, [item] {
        if (item->property(announcedCaptionProperty).toString() == item->text())
            return;
        item->setProperty(announcedCaptionProperty, item->text());
        announceName(item);
    });
}

void announceTitleChanges(QWidget *window)
{
    QObject::connect(window, &QWidget::windowTitleChanged, window, [window] { announceName(window); });
}

void nameAfterTitle(QMenu *menu)
{
    menu->setAccessibleName(titleName(menu->title()));
}

QString titleName(const QString &caption)
{
    // Unlike shownText, this drops both signs of "&&" and keeps inner runs of blanks: "Q&&A"
    // becomes "QA".
    return QString(caption).remove(u'&').trimmed();
}

} // namespace AccessibleNames
