#include "gui/app/SharedIconStyle.h"

#include <QGuiApplication>

SharedIconStyle::SharedIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon SharedIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                    const QWidget *widget) const
{
    // An option may ask for a state or a direction of its own: such a request is not shared.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const Key key{standardIcon, QGuiApplication::layoutDirection(), QIcon::themeName()};
    auto found = m_icons.find(key);
    if (found == m_icons.end())
        found = m_icons.emplace(key, QProxyStyle::standardIcon(standardIcon, option, widget)).first;
    return found->second;
}
