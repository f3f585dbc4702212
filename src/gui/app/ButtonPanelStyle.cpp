/*
 * Paints the panel of a command button from filled rectangles when the base style is Fusion, and
 * passes everything else on to that base. drawPrimitive takes its tones from the option's palette
 * and state, fills the inside, then lays two one-pixel frames over it, so the order of the fills
 * matters. Whether the base is Fusion is settled once, in the constructor.
 */
#include "gui/app/ButtonPanelStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// Fusion's own tones: a lighter button than the palette's, outlines darker than the window.
QColor buttonTone(const QPalette &palette)
{
    QColor colour = palette.button().color();
    // Dark buttons are lightened more: gray 60 gives 100 + 120 / 6 = 120 percent, while from gray
    // 169 up the result stays at 101.
    colour = colour.lighter(100 + qMax(1, (180 - qGray(colour.rgb())) / 6));
    colour.setHsv(colour.hue(), colour.saturation() * 3 / 4, colour.value());
    return colour;
}

QColor outlineTone(const QStyleOption &option)
{
    // Null when the option is not a button's; the outline then depends on focus and enabled state
    // alone.
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(&option);
    const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
    const bool keyboardFocus =
        (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
    QColor outline = isDefault || keyboardFocus ? option.palette.highlight().color().darker(125)
                                                : option.palette.window().color().darker(140);
    if (!(option.state & QStyle::State_Enabled))
        outline = outline.lighter(115);
    return outline;
}

// The four sides of a rectangle without its corner pixels, as thin filled rectangles: a plain
// fill is the one kind of painting Qt never splits into batches for its worker threads.
void fillCutFrame(QPainter &painter, const QRect &rect, const QColor &colour)
{
    // Each strip stops one pixel short at both ends: for a rectangle 10 wide starting at 0 it
    // covers 1 to 8.
    painter.fillRect(QRect(rect.left() + 1, rect.top(), rect.width() - 2, 1), colour);
    painter.fillRect(QRect(rect.left() + 1, rect.bottom(), rect.width() - 2, 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
    painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
}

} // namespace

ButtonPanelStyle::ButtonPanelStyle(QStyle *base)
    : QProxyStyle(base),
      m_overFusion(baseStyle()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0)
{
}

void ButtonPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const QRect frame = option->rect;
    // Below three pixels nothing would be left inside the outline to fill.
    if (element != PE_PanelButtonCommand || !m_overFusion || frame.width() < 3 || frame.height() < 3) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QColor button = buttonTone(option->palette);
    const bool pressed = option->state & (State_Sunken | State_On);
    const bool hovered = (option->state & State_Enabled) && (option->state & State_MouseOver);
    const QColor face = hovered ? button : button.darker(104);
    QLinearGradient shading(frame.topLeft(), frame.bottomLeft());
    shading.setColorAt(0, face.lighter(124));
    shading.setColorAt(1, face.lighter(102));

    painter->save();
    // Pressed wins over hovered, as it uses the button tone and not the face.
    painter->fillRect(frame.adjusted(1, 1, -1, -1), pressed ? QBrush(button.darker(110)) : QBrush(shading));
    fillCutFrame(*painter, frame, outlineTone(*option));
    // The faint light edge inside the outline.
    fillCutFrame(*painter, frame.adjusted(1, 1, -1, -1), QColor(255, 255, 255, 30));
    painter->restore();
}
