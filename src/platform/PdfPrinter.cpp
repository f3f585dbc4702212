/*
 * Writes lines of text into a PDF file by setting a QPrinter to PDF output and passing the line
 * and page calls on to a QtLinePrinter built on it.
 */
#include "platform/PdfPrinter.h"

#include "platform/PrintableLines.h"
#include "platform/QtLinePrinter.h"

#include <QPrinter>

PdfPrinter::PdfPrinter(const QString &fileName)
    // High resolution keeps the letters evenly spaced when the file is viewed or printed later.
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(fileName);
    m_lines = std::make_unique<QtLinePrinter>(*m_printer);
}

// Defaulted here because the header only forward-declares the two classes its unique_ptrs delete.
PdfPrinter::~PdfPrinter() = default;

int PdfPrinter::linesPerPage() const
{
    return PrintableLines::count(*m_printer);
}

bool PdfPrinter::printLine(const QString &line)
{
    return m_lines->printLine(line);
}

bool PdfPrinter::emptyLine()
{
    return m_lines->emptyLine();
}

bool PdfPrinter::newPage()
{
    return m_lines->newPage();
}

bool PdfPrinter::end()
{
    return m_lines->end();
}
