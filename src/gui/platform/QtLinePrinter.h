#pragma once

#include "gui/platform/LinePrinter.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <memory>

// Prints line by line onto a printer or PDF writer in the device's default font. A job begins
// with the first call and ends with end(); the next call after that begins another job.
class QtLinePrinter : public LinePrinter
{
public:
    explicit QtLinePrinter(QPagedPaintDevice &device);
    // Prints onto a device of its own, such as the default printer.
    explicit QtLinePrinter(std::unique_ptr<QPagedPaintDevice> device);

    [[nodiscard]] bool printLine(const QString &line) override;
    [[nodiscard]] bool emptyLine() override;
    [[nodiscard]] bool newPage() override;
    [[nodiscard]] bool end() override;

private:
    // Starts the job if need be; false when the device cannot be painted on.
    bool ready();
    // Moves to the next line, onto a new page when this one is full.
    bool nextLine(const QString &text);

    // Before the device, which may be it, and the painter, which ends before either goes.
    std::unique_ptr<QPagedPaintDevice> m_ownDevice;
    QPagedPaintDevice &m_device;
    QPainter m_painter;
    bool m_inJob = false;
    int m_linesPerPage = 1;
    int m_line = 0;
};
