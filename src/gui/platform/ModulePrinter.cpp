/*
 * Forwards each print call to one printer, fetched on first use and kept, so all lines of a
 * document reach the same one.
 */
#include "gui/platform/ModulePrinter.h"

#include "gui/platform/PrintSupportModule.h"
#include "gui/platform/SystemPrinting.h"

ModulePrinter::ModulePrinter() = default;

ModulePrinter::~ModulePrinter() = default;

LinePrinter *ModulePrinter::printer()
{
    // While this stays null, each call asks the module again.
    if (!m_printer)
        if (SystemPrinting *module = PrintSupportModule::loaded())
            m_printer = module->defaultPrinter();
    return m_printer.get();
}

bool ModulePrinter::printLine(const QString &line)
{
    LinePrinter *lines = printer();
    return lines && lines->printLine(line);
}

bool ModulePrinter::emptyLine()
{
    LinePrinter *lines = printer();
    return lines && lines->emptyLine();
}

bool ModulePrinter::newPage()
{
    LinePrinter *lines = printer();
    return lines && lines->newPage();
}

bool ModulePrinter::end()
{
    LinePrinter *lines = printer();
    // The printer is kept after the end, so a later document reuses it.
    return lines && lines->end();
}
