#include "gui/widgets/Slider.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

Slider::Slider(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(10);
    // A scroll bar's keys run backwards by default (Page Up scrolls up, to smaller values); a
    // slider's Right and Page Up raise its value.
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);
}

void Slider::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Shown however the focus came, by Tab or by a click: nothing else marks it here.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.rect = rect().adjusted(1, 1, -1, -1);
    focus.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
