#pragma once

#include "core/printing/LineSink.h"

class LinePrinter;

// Hands the print-out's 8-bit lines to a printer of the platform.
class LinePrinterSink : public LineSink
{
public:
    explicit LinePrinterSink(LinePrinter &printer) : m_printer(printer) {}

    [[nodiscard]] bool printLine(const std::string &line) override;
    [[nodiscard]] bool emptyLine() override;
    [[nodiscard]] bool newPage() override;
    [[nodiscard]] bool end() override;

private:
    LinePrinter &m_printer;
};
