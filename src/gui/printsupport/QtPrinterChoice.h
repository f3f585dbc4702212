#pragma once

#include "gui/platform/PrinterChoice.h"

// The printers Qt finds on this system.
class QtPrinterChoice : public PrinterChoice
{
public:
    bool hasPrinter() override;
    int defaultPrinterLines() override;
};
