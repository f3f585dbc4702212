#pragma once

#include "gui/platform/PrinterChoice.h"

#include <memory>

// The printers Qt finds on this system, asked through the print-support module. Without the
// module there is no printer, and the print-out goes into a PDF file.
class ModulePrinterChoice : public PrinterChoice
{
public:
    ModulePrinterChoice();
    ~ModulePrinterChoice() override;

    bool hasPrinter() override;
    int defaultPrinterLines() override;

private:
    std::unique_ptr<PrinterChoice> m_choice;
};
