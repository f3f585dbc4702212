#pragma once

#include <QProxyStyle>

// Paints a scroll bar as its base style does, but so that Qt never hands the painting to its
// worker threads: an upright bar a band of rows at a time, a lying one under a clip. Qt hands a
// fill of a hundred rows or more, and an unclipped line of a hundred pixels or more, to worker
// threads in batches and waits for them; a scroll bar beside a long text is several of those, and
// waiting for the threads (a wait that grows with the machine's load) cost more than the
// painting: the item-list editor, with three such bars, took longer to show than a frame lasts.
// Every pixel comes out as the base style paints it.
class BandedScrollBarStyle : public QProxyStyle
{
public:
    // Over the desktop's own style unless given one, which it then owns.
    explicit BandedScrollBarStyle(QStyle *base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};
