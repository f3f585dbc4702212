#pragma once

#include <QSize>

class Screen
{
public:
    virtual ~Screen() = default;
    // In logical pixels, so a high-density screen scales like an ordinary one.
    virtual QSize sizeInPixels() = 0;
    virtual double twipsPerPixel() = 0;
};
