/*
 * Forwards the print-out's lines to a Qt printer that the first call creates and later calls
 * share.
 */
#include "gui/printsupport/SystemPrinter.h"

#include "gui/platform/QtLinePrinter.h"

#include <QPrinter>

SystemPrinter::SystemPrinter() = default;

// Defined here, where both types are complete, as unique_ptr needs. Members die in reverse order,
// so m_lines goes before its printer.
SystemPrinter::~SystemPrinter() = default;

QtLinePrinter &SystemPrinter::lines()
{
    if (!m_lines) {
        m_printer = std::make_unique<QPrinter>();
        m_lines = std::make_unique<QtLinePrinter>(*m_printer);
    }
    return *m_lines;
}

bool SystemPrinter::printLine(const QString &line)
{
    return lines().printLine(line);
}

bool SystemPrinter::emptyLine()
{
    return lines().emptyLine();
}

bool SystemPrinter::newPage()
{
    return lines().newPage();
}

bool SystemPrinter::end()
{
    return lines().end();
}
