#pragma once

#include "core/document/DefaultTexts.h"

#include <QString>

// The captions the main window's buttons take as its views and its chart switch.
namespace MainWindowCaptions {

inline const QString returnCaption = QStringLiteral("RE&TURN");
inline const QString ideaCaption = QString::fromLatin1(DefaultTexts::ideaName);
inline const QString chartOffCaption = QStringLiteral("&Ratings");
inline const QString chartOnCaption = QStringLiteral("Turn off &chart");

} // namespace MainWindowCaptions
