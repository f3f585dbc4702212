#include "gui/printsupport/PrintSupportPlugin.h"

#include "gui/printsupport/QtPrinterChoice.h"
#include "gui/printsupport/SystemPrinter.h"

std::unique_ptr<LinePrinter> PrintSupportPlugin::defaultPrinter()
{
    return std::make_unique<SystemPrinter>();
}

std::unique_ptr<PrinterChoice> PrintSupportPlugin::printerChoice()
{
    return std::make_unique<QtPrinterChoice>();
}
