#pragma once

#include "gui/platform/SystemPrinting.h"

#include <QObject>

// The module that holds everything that needs Qt Print Support.
class PrintSupportPlugin : public QObject, public SystemPrinting
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SystemPrinting_iid)
    Q_INTERFACES(SystemPrinting)

public:
    std::unique_ptr<LinePrinter> defaultPrinter() override;
    std::unique_ptr<PrinterChoice> printerChoice() override;
};
