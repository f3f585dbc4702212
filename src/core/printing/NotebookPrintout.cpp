#include "core/printing/NotebookPrintout.h"

#include "core/document/FieldText.h"
#include "core/document/ProjectRecord.h"
#include "core/document/ShownDocument.h"
#include "core/printing/LineSink.h"
#include "core/printing/PrintWrapper.h"

#include <algorithm>

namespace NotebookPrintout {

namespace {

using FieldText::trimTrailingBlanks;

const std::string indent = "   ";
constexpr int nameField = 21;
// The header prints eight lines and counts three; the ratings block leaves the count here.
constexpr int headerCount = 3;
constexpr int ratingsCount = 15;
constexpr int articleHeadCount = 3;
// A new page starts once the count passes the page length less this margin.
constexpr int lineMargin = 5;
constexpr int blockEndMargin = 6;

// Right-aligned so the percent signs stand in one column: " 100%", "  50%", "   5%".
std::string percent(int value)
{
    std::string number = (value < 0 ? "" : " ") + std::to_string(value);
    if (value < 100)
        number.insert(0, " ");
    if (value < 10)
        number.insert(0, " ");
    return number + "%";
}

std::string nameInField(const std::string &caption)
{
    std::string name = FieldText::removeAmpersands(caption);
    name.resize(nameField, ' ');
    return name;
}

// One print-out: its page and line counters and the first failure.
class Printout
{
public:
    Printout(const ShownDocument &source, const ProjectRecord &record, int pageLength, LineSink &sink)
        : m_source(source), m_record(record), m_pageLength(pageLength), m_sink(sink)
    {
    }

    bool printAll(const ArticleSource &article)
    {
        return pageHeader() && ratings() && (!article || printArticle(article())) && sections() &&
               itemLists();
    }

    PrintFailure failure() const { return m_failure; }

private:
    bool report(bool worked, PrintFailure kind = PrintFailure::PrinterError)
    {
        if (!worked)
            m_failure = kind;
        return worked;
    }

    bool line(const std::string &text) { return report(m_sink.printLine(text)); }
    bool empty() { return report(m_sink.emptyLine()); }

    bool pageHeader()
    {
        ++m_pageNumber;
        const bool printed = empty() && empty() && empty() && empty() &&
                             line(indent + trimTrailingBlanks(m_source.title) + "         (" +
                                  std::to_string(m_pageNumber) + ".)") &&
                             line(indent + trimTrailingBlanks(m_source.company)) &&
                             line(indent + trimTrailingBlanks(m_source.byline)) && empty();
        m_lineCount = headerCount;
        return printed;
    }

    bool pageCheck(int margin)
    {
        if (m_lineCount <= m_pageLength - margin)
            return true;
        return report(m_sink.newPage()) && pageHeader();
    }

    bool countedLine(const std::string &text)
    {
        if (!line(text))
            return false;
        ++m_lineCount;
        return pageCheck(lineMargin);
    }

    bool countedEmptyLine()
    {
        if (!empty())
            return false;
        ++m_lineCount;
        return pageCheck(lineMargin);
    }

    bool ratings()
    {
        // The line headed Project Rating carries the project rating, as the main window shows it.
        if (!line("   Project Rating:        " + m_source.ratingText + "%") ||
            !line("   Confidence ratings") ||
            !line("   Overall:               " + m_source.overallText + "%"))
            return false;
        for (int section = 1; section <= 8; ++section) {
            std::string row = indent + nameInField(m_source.sectionNames[section - 1]);
            row += indent;
            row += percent(m_record.confidence(section));
            if (!line(row))
                return false;
        }
        if (!empty())
            return false;
        m_lineCount = ratingsCount;
        return true;
    }

    bool printArticle(const PrintedArticle &article)
    {
        if (!line(article.masthead) || !line(article.headline) || !empty())
            return false;
        m_lineCount += articleHeadCount;
        return textBlock(article.paragraph1) && textBlock(article.paragraph2) && countedEmptyLine();
    }

    bool textBlock(const std::string &text)
    {
        const auto lines = PrintWrapper::lines(text);
        if (!lines)
            return true;
        for (const std::string &printed : *lines) {
            if (!countedLine(printed))
                return false;
        }
        if (!report(m_sink.emptyLine(), PrintFailure::BlockEndError))
            return false;
        ++m_lineCount;
        return pageCheck(blockEndMargin);
    }

    // A heading, the text, and an empty line: with the block's own, two between blocks.
    bool block(const std::string &heading, const std::string &text)
    {
        return countedLine(heading) && textBlock(text) && countedEmptyLine();
    }

    bool sections()
    {
        if (!FieldText::isBlank(m_source.texts[0]) && !block(m_source.title, m_source.texts[0]))
            return false;
        for (int section = 2; section <= 6; ++section) {
            const std::string &text = m_source.texts[section - 1];
            if (!FieldText::isBlank(text) &&
                !block(indent + FieldText::removeAmpersands(m_source.sectionNames[section - 1]), text))
                return false;
        }
        return true;
    }

    // Items without a note are left out, named or not; the lists have no heading of their own.
    bool itemLists()
    {
        for (int list = 0; list < ProjectRecord::listCount; ++list) {
            // A count from a damaged file never reaches past the list.
            const int count = std::clamp<int>(m_record.itemcount[list], 0, ProjectRecord::itemsPerList);
            for (int item = 0; item < count; ++item) {
                const std::string note = FieldText::trimBlanks(m_record.itemtext[list][item]);
                if (!note.empty() && !block(indent + trimTrailingBlanks(m_record.itemname[list][item]), note))
                    return false;
            }
        }
        return true;
    }

    const ShownDocument &m_source;
    const ProjectRecord &m_record;
    const int m_pageLength;
    LineSink &m_sink;
    int m_pageNumber = 0;
    int m_lineCount = 0;
    PrintFailure m_failure = PrintFailure::None;
};

} // namespace

PrintFailure print(const ShownDocument &shown, const ProjectRecord &record, const ArticleSource &article,
                   int pageLength, LineSink &sink)
{
    Printout printout(shown, record, pageLength, sink);
    if (!printout.printAll(article)) {
        // Closing the job sends what was printed and leaves the printer ready for the next one;
        // the failure already met is the one to report, whatever closing it gives.
        static_cast<void>(sink.end());
        return printout.failure();
    }
    return sink.end() ? PrintFailure::None : PrintFailure::PrinterError;
}

int pageLengthFor(int linesPerPage)
{
    return linesPerPage - 1;
}

std::string failureMessage(PrintFailure failure)
{
    switch (failure) {
    case PrintFailure::None:
        return std::string();
    case PrintFailure::PrinterError:
        return "Printer Error";
    case PrintFailure::BlockEndError:
        return "printer error";
    }
    return std::string();
}

} // namespace NotebookPrintout
