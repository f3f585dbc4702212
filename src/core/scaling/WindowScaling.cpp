/*
 * Turns the screen's size into one stretch factor per axis, never below 1, and applies them to
 * positions, sizes and fonts.
 */
#include "core/scaling/WindowScaling.h"

WindowScaling::WindowScaling(double screenWidthPixels, int screenHeightPixels)
{
    if (screenHeightPixels > 480)
        m_vertical = screenHeightPixels / 480.0;
    if (screenWidthPixels > 640)
        m_horizontal = screenWidthPixels / 640.0;
}

DesignRect WindowScaling::scale(const DesignRect &rect, ScaledKind kind, bool ignoreSize) const
{
    // A line's width and height are its second end point, so they must scale with the first or its
    // slope would change.
    const bool sizeFollows = kind == ScaledKind::Line || !ignoreSize;
    DesignRect result = rect;
    result.top *= m_vertical;
    if (sizeFollows && kind != ScaledKind::ComboBox)
        result.height *= m_vertical;
    result.left *= m_horizontal;
    if (sizeFollows)
        result.width *= m_horizontal;
    return result;
}

double WindowScaling::scaleFont(double pointSize, bool fontScalable) const
{
    // 8 points become 10, but only when both axes stretch.
    return fontScalable && scalesFonts() ? pointSize * 1.25 : pointSize;
}
