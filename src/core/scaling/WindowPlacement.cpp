/*
 * Judges height and width separately, so one small side is enough to maximise: 800 x 480 gives
 * maximised with leftTwips still 1000.
 */
#include "core/scaling/WindowPlacement.h"

namespace {

constexpr double margin = 1000;

} // namespace

WindowPlacement WindowPlacement::forScreen(double screenWidthPixels, int screenHeightPixels)
{
    WindowPlacement placement;
    if (screenHeightPixels > 480)
        placement.topTwips = margin;
    else
        placement.maximised = true;
    if (screenWidthPixels > 640)
        placement.leftTwips = margin;
    else
        placement.maximised = true;
    return placement;
}
