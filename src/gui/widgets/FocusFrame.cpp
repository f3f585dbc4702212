/*
 * Draws the style's focus rectangle over a focused widget; call it from that widget's paint event,
 * after its other painting.
 */
#include "gui/widgets/FocusFrame.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

void FocusFrame::paint(QWidget &widget, const QRect &rect)
{
    if (!widget.hasFocus())
        return;
    QStylePainter painter(&widget);
    QStyleOptionFocusRect focus;
    focus.initFrom(&widget);
    // Styles may leave the frame out without this flag, which initFrom does not set for every
    // focus.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.rect = rect;
    focus.backgroundColor = widget.palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
