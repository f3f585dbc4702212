#pragma once

class QRect;
class QWidget;

// The style's focus frame, for controls whose own painting does not mark the focus.
class FocusFrame
{
public:
    // Drawn over the widget in rect while it has the focus, however the focus came, by Tab or
    // by a click; nothing when it has not.
    static void paint(QWidget &widget, const QRect &rect);
};
