/*
 * Loads the fonts of a window's visible controls ahead of use, measuring once for each distinct
 * font key.
 */
#include "gui/app/ShownFonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QSet>
#include <QString>
#include <QWidget>

void ShownFonts::load(const QWidget &window)
{
    QSet<QString> loaded;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        const QFont &font = control->font();
        // Controls of a window not yet shown are not visible, so calling this before the window is
        // shown would load nothing.
        if (!control->isVisible() || loaded.contains(font.key()))
            continue;
        loaded.insert(font.key());
        // Asking for a measure loads the font.
        QFontMetrics(font).height();
    }
}
