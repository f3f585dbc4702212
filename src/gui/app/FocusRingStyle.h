#pragma once

#include <QProxyStyle>

// The style under the windows' focus ring: it draws no focus mark of its own (no focus frame, no
// outline in the highlight's tone, no default-button outline that follows the focus), so that a
// focused control looks as it does without the focus but for the ring, whose colours are chosen
// against what the control shows.
class FocusRingStyle : public QProxyStyle
{
public:
    // Over the desktop's own style unless given one, which it then owns.
    explicit FocusRingStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
