#pragma once

#include "gui/platform/LinePrinter.h"

#include <memory>

// The default printer, from the print-support module, which is loaded only when something is
// printed: start-up never waits for it. Every call fails when the module cannot be loaded.
class ModulePrinter : public LinePrinter
{
public:
    ModulePrinter();
    ~ModulePrinter() override;

    [[nodiscard]] bool printLine(const QString &line) override;
    [[nodiscard]] bool emptyLine() override;
    [[nodiscard]] bool newPage() override;
    [[nodiscard]] bool end() override;

private:
    LinePrinter *printer();

    std::unique_ptr<LinePrinter> m_printer;
};
