#pragma once

#include "gui/platform/Screen.h"

// Metrics of the primary screen.
class QtScreen : public Screen
{
public:
    QSize sizeInPixels() override;
    double twipsPerPixel() override;
    QRect availableArea() override;
};
