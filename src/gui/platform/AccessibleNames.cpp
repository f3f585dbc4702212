/*
 * Gives labels and menus a name for screen readers. setEmptyCaptionName stores the name as a
 * dynamic property on the label and installs a factory; the factory gives labels with that
 * property an interface that falls back to it while the caption is blank.
 */
#include "gui/platform/AccessibleNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMenu>

namespace {

const char *emptyCaptionProperty = "emptyCaptionName";

// A label read by its caption, or by its own name while the caption is empty.
class CaptionLabelAccessible : public QAccessibleWidget
{
public:
    explicit CaptionLabelAccessible(QLabel *label)
        : QAccessibleWidget(label, label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const auto *label = static_cast<const QLabel *>(widget());
        const QString caption = label->text().trimmed();
        return caption.isEmpty() ? label->property(emptyCaptionProperty).toString() : caption;
    }
};

QAccessibleInterface *captionLabelFactory(const QString &className, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    // Qt asks again with each base class name, so a subclass of QLabel is matched once the name
    // reaches QLabel; nullptr leaves the object to other factories.
    if (className != QLatin1String("QLabel") || !label || !label->property(emptyCaptionProperty).isValid())
        return nullptr;
    return new CaptionLabelAccessible(label);
}

} // namespace

namespace AccessibleNames {

void setEmptyCaptionName(QLabel *label, const QString &name)
{
    // The static's initialiser runs on the first call only, so naming many labels installs the
    // factory once.
    static const bool installed = [] {
        QAccessible::installFactory(captionLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(emptyCaptionProperty, name);
}

void nameAfterTitle(QMenu *menu)
{
    menu->setAccessibleName(titleName(menu->title()));
}

QString titleName(const QString &caption)
{
    return QString(caption).remove(u'&').trimmed();
}

} // namespace AccessibleNames
