#include "gui/widgets/SpinButton.h"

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
    spin->layout()->addWidget(arrow);
    return arrow;
}

} // namespace

SpinButton::SpinButton(QWidget *parent) : QWidget(parent)
{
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
    m_up->setAccessibleName(name + QStringLiteral(" up"));
    m_down->setAccessibleName(name + QStringLiteral(" down"));
}

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        m_up->click();
    else if (event->key() == Qt::Key_Down)
        m_down->click();
    else
        QWidget::keyPressEvent(event);
}
