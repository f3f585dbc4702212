#include "gui/printsupport/PrintSupportPlugin.h"

#include "gui/platform/QtLinePrinter.h"
#include "gui/printsupport/QtPrinterChoice.h"

#include <QPrinter>

std::unique_ptr<LinePrinter> PrintSupportPlugin::defaultPrinter()
{
    // Set up for the default printer here, as the first line is printed.
    return std::make_unique<QtLinePrinter>(std::make_unique<QPrinter>());
}

std::unique_ptr<PrinterChoice> PrintSupportPlugin::printerChoice()
{
    return std::make_unique<QtPrinterChoice>();
}
