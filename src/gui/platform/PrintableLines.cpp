/*
 * Supplies the print-out's font and works out how many of its lines fit on a device's page.
 */
#include "gui/platform/PrintableLines.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>

#include <algorithm>

namespace PrintableLines {

QFont font()
{
    QFont fixed(QStringLiteral("Liberation Mono"), 10);
    fixed.setStyleHint(QFont::Monospace);
    return fixed;
}

int count(const QPaintDevice &device)
{
    const QFontMetrics metrics(font(), &device);
    // Both minimums of 1 matter: the inner avoids dividing by zero, the outer never reports an
    // empty page.
    return std::max(1, device.height() / std::max(1, metrics.lineSpacing()));
}

} // namespace PrintableLines
