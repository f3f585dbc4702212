#pragma once

// What the print command needs to know about the system's printers before it prints.
class PrinterChoice
{
public:
    virtual ~PrinterChoice() = default;
    // False when the system has no printer at all; the print-out then goes into a PDF file.
    virtual bool hasPrinter() = 0;
    // How many lines fit on a page of the default printer in its default font.
    virtual int defaultPrinterLines() = 0;
};
