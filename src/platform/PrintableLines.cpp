#include "platform/PrintableLines.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>

#include <algorithm>

namespace PrintableLines {

int count(const QPaintDevice &device)
{
    // A painter begun on the device starts with the default font at the device's resolution.
    const QFontMetrics metrics(QFont(), &device);
    return std::max(1, device.height() / std::max(1, metrics.lineSpacing()));
}

} // namespace PrintableLines
