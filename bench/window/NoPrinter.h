#pragma once

#include "gui/platform/PrinterChoice.h"

// A system without printers, so Print writes a PDF file, the same on every machine.
class NoPrinter : public PrinterChoice
{
public:
    bool hasPrinter() override { return false; }
    int defaultPrinterLines() override { return 0; }
};
