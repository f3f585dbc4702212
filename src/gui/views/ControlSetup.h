#pragma once

#include "gui/widgets/WindowScaler.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

// Small steps that the view windows share when they build their controls.
namespace ControlSetup {

// Names a control after its design name and records its design rectangle and font.
template <typename Control>
Control *place(Control *control, const QString &name, const QRect &twips, double pointSize = 0,
               const QString &family = QString())
{
    control->setObjectName(name);
    WindowScaler::design(control, twips, pointSize, family);
    return control;
}

// A plain coloured ground, with the text colour too when one is given.
inline void fill(QWidget *widget, const QColor &background, const QColor &text = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace ControlSetup
