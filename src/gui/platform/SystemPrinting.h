#pragma once

#include "gui/platform/LinePrinter.h"
#include "gui/platform/PrinterChoice.h"

#include <QtPlugin>

#include <memory>

// The system's printers, through Qt Print Support. The program loads it from a module of its own
// the first time it prints (PrintSupportModule), so a start does not link a library its first
// window never uses.
class SystemPrinting
{
public:
    virtual ~SystemPrinting() = default;
    // The default printer; ModulePrinter asks for it when the first line is printed.
    virtual std::unique_ptr<LinePrinter> defaultPrinter() = 0;
    virtual std::unique_ptr<PrinterChoice> printerChoice() = 0;
};

#define SystemPrinting_iid "org.tallowby.SystemPrinting/1"
Q_DECLARE_INTERFACE(SystemPrinting, SystemPrinting_iid)
