#pragma once

#include <QRect>
#include <QSize>

class Screen
{
public:
    virtual ~Screen() = default;
    // In logical pixels, so a high-density screen scales like an ordinary one.
    virtual QSize sizeInPixels() = 0;
    virtual double twipsPerPixel() = 0;
    // Where windows may go, without the desktop's panels; the whole screen unless told otherwise.
    virtual QRect availableArea() { return QRect(QPoint(0, 0), sizeInPixels()); }
};
