#pragma once

#include "core/scaling/WindowScaling.h"

#include <QRect>
#include <QString>

class QWidget;

// Windows are built from their 640 x 480 design in twips; the scaler turns that design into
// pixels for the real screen each time a window loads.
class WindowScaler
{
public:
    // Records a control's design rectangle (twips, relative to its parent) and optionally its font,
    // which the control is given when the window is scaled.
    static void design(QWidget *control, const QRect &twips, double pointSize = 0,
                       const QString &family = QString());
    static void setTag(QWidget *control, const QString &tag);
    static QString tag(const QWidget *control);

    // Places the window's designed controls (the window too, when it has a design rectangle).
    static void scale(QWidget *window, const WindowScaling &scaling, double twipsPerPixel);
    // Keeps a scaled window, its caption included, inside the screen's available area (pixels):
    // smaller where it would not fit, and moved in where it was placed partly outside. The design
    // height of a window with a menu bar holds the menu bar, which the window's own height
    // includes, so nothing is added for it.
    static void keepInside(QWidget *window, const QRect &available);
    // Places one designed control made after its window was scaled.
    static void scaleControl(QWidget *control, const WindowScaling &scaling, double twipsPerPixel);

    static QString sansFamily();
    static QString serifFamily();
};
