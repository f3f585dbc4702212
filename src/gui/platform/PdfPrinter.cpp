#include "gui/platform/PdfPrinter.h"

#include "gui/platform/ControlText.h"
#include "gui/platform/OutputFile.h"

#include <QLocale>

namespace {

// Letter in the United States, A4 elsewhere. Margins of half an inch, since printers cannot
// reach the outer few millimetres of a sheet, and 10-point type on rows of 11.34 points: 67
// lines to an A4 page, 63 to a Letter page.
TextPdf::Layout systemPage()
{
    TextPdf::Layout layout;
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    layout.pageWidth = letter ? 612 : 595;
    layout.pageHeight = letter ? 792 : 842;
    layout.leftMargin = 36;
    layout.topMargin = 36;
    layout.bottomMargin = 36;
    layout.fontSize = 10;
    layout.lineSpacing = 11.34;
    return layout;
}

} // namespace

PdfPrinter::PdfPrinter(const QString &fileName, const QString &title)
    : m_fileName(fileName), m_title(title.toStdU16String()), m_layout(systemPage())
{
}

PdfPrinter::~PdfPrinter() = default;

int PdfPrinter::linesPerPage() const
{
    return TextPdf::linesPerPage(m_layout);
}

bool PdfPrinter::printLine(const QString &line)
{
    return nextLine(ControlText::toFileText(line));
}

bool PdfPrinter::emptyLine()
{
    return nextLine(std::string());
}

bool PdfPrinter::newPage()
{
    if (!ready())
        return false;
    m_pages.emplace_back();
    return true;
}

bool PdfPrinter::end()
{
    // Ending a job that never started has nothing to write.
    if (!m_inJob)
        return true;
    m_inJob = false;
    const std::unique_ptr<OutputFile> file = std::move(m_file);
    const std::vector<TextPdf::Page> pages = std::move(m_pages);
    m_pages.clear();
    if (!file)
        return false;
    const std::string bytes = TextPdf::document(m_layout, pages, m_title);
    const auto size = qint64(bytes.size());
    if (file->write(bytes.data(), size) && file->commit())
        return true;
    m_failure = file->failure();
    return false;
}

bool PdfPrinter::ready()
{
    if (!m_inJob) {
        m_inJob = true;
        m_pages.assign(1, TextPdf::Page());
        m_file = std::make_unique<OutputFile>(m_fileName);
        m_failure.clear();
        // A file that cannot be opened fails every call of this job, as a printer that cannot
        // start would.
        if (!m_file->open()) {
            m_failure = m_file->failure();
            m_file.reset();
        }
    }
    return m_file != nullptr;
}

bool PdfPrinter::nextLine(std::string line)
{
    if (!ready())
        return false;
    // The program counts its own lines, but nothing may be set below the bottom margin.
    if (int(m_pages.back().size()) >= linesPerPage())
        m_pages.emplace_back();
    m_pages.back().push_back(std::move(line));
    return true;
}
