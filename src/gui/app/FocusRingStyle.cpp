#include "gui/app/FocusRingStyle.h"

#include <QStyleOption>

#include <optional>

namespace {

// The option as it is without the focus, where it is one of kind Option.
template <typename Option> std::optional<Option> unfocused(const QStyleOption *option)
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    if (!typed || !(typed->state & QStyle::State_HasFocus))
        return std::nullopt;
    Option copy(*typed);
    copy.state &= ~QStyle::State_HasFocus;
    return copy;
}

} // namespace

FocusRingStyle::FocusRingStyle(QStyle *base) : QProxyStyle(base) {}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    if (auto button = unfocused<QStyleOptionButton>(option)) {
        // A button that becomes the default by taking the focus is not outlined for it: the ring shows it.
        if (button->features & QStyleOptionButton::AutoDefaultButton)
            button->features &= ~QStyleOptionButton::DefaultButton;
        QProxyStyle::drawPrimitive(element, &*button, painter, widget);
    } else if (auto frame = unfocused<QStyleOptionFrame>(option)) {
        QProxyStyle::drawPrimitive(element, &*frame, painter, widget);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}
