#pragma once

#include "core/printing/LineSink.h"

class LinePrinter;

// Hands the print-out's 8-bit lines to a printer of the platform.
class LinePrinterSink : public LineSink
{
public:
    explicit LinePrinterSink(LinePrinter &printer) : m_printer(printer) {}

    bool printLine(const std::string &line) override;
    bool emptyLine() override;
    bool newPage() override;
    bool end() override;

private:
    LinePrinter &m_printer;
};
