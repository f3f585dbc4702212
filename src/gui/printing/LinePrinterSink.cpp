/*
 * Adapts a LinePrinter to the LineSink interface: text lines are converted from 8-bit on the way,
 * and the printer's results come back unchanged.
 */
#include "gui/printing/LinePrinterSink.h"

#include "gui/platform/ControlText.h"
#include "gui/platform/LinePrinter.h"

bool LinePrinterSink::printLine(const std::string &line)
{
    return m_printer.printLine(ControlText::toControlText(line));
}

bool LinePrinterSink::emptyLine()
{
    return m_printer.emptyLine();
}

bool LinePrinterSink::newPage()
{
    return m_printer.newPage();
}

bool LinePrinterSink::end()
{
    return m_printer.end();
}
