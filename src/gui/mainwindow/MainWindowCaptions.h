#pragma once

#include <QString>

// Captions of the main window that its state is read from.
namespace MainWindowCaptions {

inline const QString returnCaption = QStringLiteral("RE&TURN");
inline const QString ideaCaption = QStringLiteral("&Idea");
inline const QString chartOffCaption = QStringLiteral("&Ratings");
inline const QString chartOnCaption = QStringLiteral("Turn off &chart");

} // namespace MainWindowCaptions
