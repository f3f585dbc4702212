#pragma once

#include "gui/platform/Screen.h"

// A plain 96-DPI VGA screen unless the test says otherwise.
class FakeScreen : public Screen
{
public:
    QSize sizeInPixels() override { return size; }
    double twipsPerPixel() override { return twips; }

    QSize size{640, 480};
    double twips = 15.0;
};
