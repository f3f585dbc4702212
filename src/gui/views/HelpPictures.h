#pragma once

#include <QPixmap>
#include <QSize>

// The help window's two pictures, drawn at whatever size the window gives them.
namespace HelpPictures {

// A grey office tower with its lower wing, for the page of further hints.
QPixmap greyBuilding(const QSize &size, qreal pixelRatio);
// Four tiles naming what is new: hypersearch, launch programs, word list, blackboard.
QPixmap newFeatures(const QSize &size, qreal pixelRatio);

} // namespace HelpPictures
