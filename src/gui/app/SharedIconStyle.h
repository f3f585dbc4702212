#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <QString>

#include <map>
#include <tuple>

// The style's standard icons, read from their files once per run and shared after that. Qt's
// styles read the pictures of such an icon anew at every request, and every menu bar asks for
// its overflow arrow when it is made: the projection graph's window, made at every opening, read
// those files each time.
class SharedIconStyle : public QProxyStyle
{
public:
    // Over the desktop's own style unless given one, which it then owns.
    explicit SharedIconStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    // The icon, the reading direction that mirrors some icons, and the icon theme they may come
    // from.
    using Key = std::tuple<StandardPixmap, Qt::LayoutDirection, QString>;
    mutable std::map<Key, QIcon> m_icons;
};
