#pragma once

class QPaintDevice;

namespace PrintableLines {

// Lines of the default font that fit the device's printable height, spaced as QtLinePrinter
// spaces them, measured without starting a print job.
int count(const QPaintDevice &device);

} // namespace PrintableLines
