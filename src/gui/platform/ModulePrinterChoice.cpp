/*
 * Takes the printer choice from the module once, at construction, and answers from it.
 */
#include "gui/platform/ModulePrinterChoice.h"

#include "gui/platform/PrintSupportModule.h"
#include "gui/platform/SystemPrinting.h"

ModulePrinterChoice::ModulePrinterChoice()
{
    // Not tried again later: if this fails, the object reports no printer and 0 lines throughout.
    if (SystemPrinting *module = PrintSupportModule::loaded())
        m_choice = module->printerChoice();
}

ModulePrinterChoice::~ModulePrinterChoice() = default;

bool ModulePrinterChoice::hasPrinter()
{
    return m_choice && m_choice->hasPrinter();
}

int ModulePrinterChoice::defaultPrinterLines()
{
    return m_choice ? m_choice->defaultPrinterLines() : 0;
}
