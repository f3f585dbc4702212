#pragma once

#include <QFont>

class QPaintDevice;

namespace PrintableLines {

// The print-out is laid out in columns of characters, as on a line printer, so it is printed in
// a fixed-width font.
QFont font();
// Lines of that font that fit the device's printable height, spaced as QtLinePrinter spaces
// them, measured without starting a print job.
int count(const QPaintDevice &device);

} // namespace PrintableLines
