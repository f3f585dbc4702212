/*
 * Asks Qt for the primary screen's measurements on each call, so no value is cached.
 */
#include "gui/platform/QtScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr double twipsPerInch = 1440.0;
}

QSize QtScreen::sizeInPixels()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

QRect QtScreen::availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

double QtScreen::twipsPerPixel()
{
    // At 96 logical dots per inch this gives 1440 / 96 = 15 twips per pixel.
    return twipsPerInch / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
}
