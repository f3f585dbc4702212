#pragma once

#include <QProxyStyle>

// The Fusion style with the panel of a command button drawn in straight lines. Fusion draws it
// with antialiased rounded outlines, and Qt hands the many short runs of such an outline to
// worker threads in batches: on a start-up that paints seven large buttons, waiting for those
// threads cost more than the painting itself. The panel looks as Fusion's does, with square-cut
// corners one pixel deep. Any other style is left exactly as it is.
class ButtonPanelStyle : public QProxyStyle
{
public:
    // Over the desktop's own style unless given one, which it then owns.
    explicit ButtonPanelStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    bool m_overFusion;
};
