#include "gui/widgets/SpinButton.h"

#include "gui/widgets/SpinButtonAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Room around the arrows for the window's focus ring.
constexpr int frameRoom = 2;

QToolButton *addArrow(QWidget *spin, const char *name, Qt::ArrowType type)
{
    auto *arrow = new QToolButton(spin);
    arrow->setObjectName(QLatin1String(name));
    arrow->setArrowType(type);
    // The pair takes the focus, not each arrow.
    arrow->setFocusPolicy(Qt::NoFocus);
    // The arrows share the control's small height, whatever the style would like.
    arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The spin widget must already have its layout here, so the constructor creates that before
    // the first arrow.
    spin->layout()->addWidget(arrow);
    return arrow;
}

} // namespace

SpinButton::SpinButton(QWidget *parent) : QWidget(parent)
{
    // Read as a spin button with its value, not as a bare pair of arrows.
    static const bool readAsSpinButton = [] {
        QAccessible::installFactory(SpinButtonAccessible::create);
        return true;
    }();
    Q_UNUSED(readAsSpinButton);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(frameRoom, frameRoom, frameRoom, frameRoom);
    layout->setSpacing(0);
    m_up = addArrow(this, "up", Qt::UpArrow);
    m_down = addArrow(this, "down", Qt::DownArrow);
}

void SpinButton::setName(const QString &name)
{
    setAccessibleName(name);
    // The name "Size" gives the arrows "Size up" and "Size down".
    m_up->setAccessibleName(name + QStringLiteral(" up"));
    m_down->setAccessibleName(name + QStringLiteral(" down"));
}

void SpinButton::setValueSource(std::function<int()> read, int minimum, int maximum, int step)
{
    m_read = std::move(read);
    m_minimum = minimum;
    m_maximum = maximum;
    m_step = step;
}

int SpinButton::value() const
{
    return m_read ? m_read() : 0;
}

void SpinButton::enterValue(int value)
{
    emit valueEntered(value);
}

void SpinButton::announceValue()
{
    QAccessibleValueChangeEvent event(this, value());
    QAccessible::updateAccessibility(&event);
}

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    // Any other key goes to the base class, which ignores it so that the parent can handle it.
    if (event->key() == Qt::Key_Up)
        m_up->click();
    else if (event->key() == Qt::Key_Down)
        m_down->click();
    else
        QWidget::keyPressEvent(event);
}
