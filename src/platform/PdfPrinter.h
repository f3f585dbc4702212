#pragma once

#include "platform/LinePrinter.h"

#include <QString>

#include <memory>

class QPrinter;
class QtLinePrinter;

// Prints into a PDF file, page for page as a printer would, for a system without a printer.
class PdfPrinter : public LinePrinter
{
public:
    explicit PdfPrinter(const QString &fileName);
    ~PdfPrinter() override;

    // How many lines fit on one of its pages in the default font.
    int linesPerPage() const;

    bool printLine(const QString &line) override;
    bool emptyLine() override;
    bool newPage() override;
    bool end() override;

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QtLinePrinter> m_lines;
};
