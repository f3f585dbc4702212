#include "gui/platform/QtLinePrinter.h"

#include "gui/platform/PrintableLines.h"

#include <algorithm>
#include <utility>

QtLinePrinter::QtLinePrinter(QPagedPaintDevice &device) : m_device(device) {}

QtLinePrinter::QtLinePrinter(std::unique_ptr<QPagedPaintDevice> device)
    : m_ownDevice(std::move(device)), m_device(*m_ownDevice)
{
}

bool QtLinePrinter::printLine(const QString &line)
{
    return nextLine(line);
}

bool QtLinePrinter::emptyLine()
{
    return nextLine(QString());
}

bool QtLinePrinter::newPage()
{
    if (!ready() || !m_device.newPage())
        return false;
    m_line = 0;
    return true;
}

bool QtLinePrinter::end()
{
    // Ending a job that never started has nothing to send.
    if (!m_inJob)
        return true;
    m_inJob = false;
    return m_painter.isActive() && m_painter.end();
}

bool QtLinePrinter::ready()
{
    if (!m_inJob) {
        m_inJob = true;
        m_line = 0;
        // A failed begin leaves the painter inactive, so every call of this job reports it.
        if (m_painter.begin(&m_device)) {
            m_painter.setFont(PrintableLines::font());
            const int lineSpacing = m_painter.fontMetrics().lineSpacing();
            m_linesPerPage = std::max(1, m_device.height() / std::max(1, lineSpacing));
        }
    }
    return m_painter.isActive();
}

bool QtLinePrinter::nextLine(const QString &text)
{
    if (!ready())
        return false;
    // The program counts its own lines, but nothing may be drawn past the bottom of the page.
    if (m_line >= m_linesPerPage && !newPage())
        return false;
    if (!text.isEmpty()) {
        const QFontMetrics metrics = m_painter.fontMetrics();
        m_painter.drawText(0, m_line * metrics.lineSpacing() + metrics.ascent(), text);
    }
    ++m_line;
    return true;
}
