#include "gui/printsupport/QtPrinterChoice.h"

#include "gui/platform/PrintableLines.h"

#include <QPrinter>
#include <QPrinterInfo>

bool QtPrinterChoice::hasPrinter()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

int QtPrinterChoice::defaultPrinterLines()
{
    // Set up as the printer the print-out goes to, so its page and resolution are the same.
    QPrinter printer;
    return PrintableLines::count(printer);
}
