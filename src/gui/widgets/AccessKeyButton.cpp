#include "gui/widgets/AccessKeyButton.h"

#include "gui/platform/AccessKeys.h"

#include <QPointer>

AccessKeyButton::AccessKeyButton(QWidget *parent) : QPushButton(parent)
{
    // Qt paints the released look just before it emits released() and then clicked(): from there
    // on the button paints as ever, so what the click does (a window with a loop of its own among
    // it) shows it released.
    connect(this, &QAbstractButton::released, this, [this] { setUpdatesEnabled(true); });
}

bool AccessKeyButton::event(QEvent *event)
{
    return AccessKeys::clickAtOnce(*this, *event) || QPushButton::event(event);
}

template <typename Handling> void AccessKeyButton::paintedWithNextFrame(Handling handling)
{
    // A repaint does nothing while updates are off; turning them on again asks for the
    // button's paint in the next frame. What a click does may close the button's window and
    // delete it, as Qt's own handling allows.
    const QPointer<AccessKeyButton> button(this);
    setUpdatesEnabled(false);
    handling();
    if (button)
        setUpdatesEnabled(true);
}

void AccessKeyButton::mousePressEvent(QMouseEvent *event)
{
    paintedWithNextFrame([this, event] { QPushButton::mousePressEvent(event); });
}

void AccessKeyButton::mouseReleaseEvent(QMouseEvent *event)
{
    paintedWithNextFrame([this, event] { QPushButton::mouseReleaseEvent(event); });
}
