#pragma once

#include <QPixmap>
#include <QSize>

// The news story's illustrations, drawn at the size of the picture box that shows them (in
// logical pixels) and at the screen's pixel ratio.
namespace StoryPictures {

// Headquarters on a sunny day: the picture of a hit.
QPixmap colourfulBuilding(const QSize &size, qreal pixelRatio);
// The same building on an overcast day, its windows dark: a fair result.
QPixmap greyBuilding(const QSize &size, qreal pixelRatio);
// A red line tumbling across a chart on black: a flop.
QPixmap fallingChart(const QSize &size, qreal pixelRatio);

} // namespace StoryPictures
