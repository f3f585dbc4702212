#include "gui/widgets/Slider.h"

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
