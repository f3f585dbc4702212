#pragma once

#include "gui/platform/LinePrinter.h"

#include <memory>

class QPrinter;
class QtLinePrinter;

// The default printer, looked up only when something is printed so start-up never waits for it.
class SystemPrinter : public LinePrinter
{
public:
    SystemPrinter();
    ~SystemPrinter() override;

    [[nodiscard]] bool printLine(const QString &line) override;
    [[nodiscard]] bool emptyLine() override;
    [[nodiscard]] bool newPage() override;
    [[nodiscard]] bool end() override;

private:
    QtLinePrinter &lines();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QtLinePrinter> m_lines;
};
