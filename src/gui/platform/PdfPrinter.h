#pragma once

#include "core/printing/TextPdf.h"
#include "gui/platform/LinePrinter.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class OutputFile;

// Prints into a PDF file, page for page as a printer would, for a system without a printer. A
// job begins with the first call and ends with end(), which writes the whole file at once; the
// next call after that begins another job.
class PdfPrinter : public LinePrinter
{
public:
    // The title is what a PDF reader shows for the document.
    PdfPrinter(const QString &fileName, const QString &title);
    ~PdfPrinter() override;

    // How many lines fit on one of its pages.
    int linesPerPage() const;

    [[nodiscard]] bool printLine(const QString &line) override;
    [[nodiscard]] bool emptyLine() override;
    [[nodiscard]] bool newPage() override;
    [[nodiscard]] bool end() override;
    // Why the last job's file could not be written, in the system's words.
    const QString &failure() const { return m_failure; }

private:
    // Starts the job if need be; false when the file cannot be written.
    bool ready();
    // Adds a line, onto a new page when this one is full.
    bool nextLine(std::string line);

    QString m_fileName;
    std::u16string m_title;
    TextPdf::Layout m_layout;
    // Open from the start of a job, so an unwritable file fails its first line; until it is
    // committed the file on disk stays as it was.
    std::unique_ptr<OutputFile> m_file;
    std::vector<TextPdf::Page> m_pages;
    bool m_inJob = false;
    QString m_failure;
};
