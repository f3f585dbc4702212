#include "FuzzInput.h"

#include "core/printing/LineSink.h"
#include "core/printing/NotebookPrintout.h"
#include "core/printing/PrintWrapper.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The header, the ratings and the article's head stand on the first page uncounted by any
// page check; a taller page holds everything the count promises.
constexpr int firstPageFixedLines = 23;
// A rest of up to 81 characters is printed whole, behind the three-blank indent at most.
constexpr std::size_t longestWrappedLine = 3 + 81;

// A printer that fails at one chosen call and checks each page as it is printed: it starts with
// its numbered header and holds no more lines than the printer's page. It keeps no lines, so an
// input costs no more allocations than the print-out itself makes.
class FailingPrinter : public LineSink
{
public:
    void start(std::uint16_t failingCall, std::int16_t linesPerPage)
    {
        *this = FailingPrinter();
        m_failingCall = failingCall;
        m_linesPerPage = linesPerPage;
    }

    bool printLine(const std::string &line) override
    {
        const bool worked = call(false);
        if (worked) {
            if (m_pageLines == headerNumberLine)
                checkHeaderNumber(line);
            ++m_pageLines;
        }
        return worked;
    }
    bool emptyLine() override
    {
        const bool worked = call(true);
        if (worked)
            ++m_pageLines;
        return worked;
    }
    bool newPage() override
    {
        const bool worked = call(false);
        if (worked) {
            checkPageEnd();
            ++m_pageNumber;
            m_pageLines = 0;
        }
        return worked;
    }
    bool end() override
    {
        fuzzCheck(!m_ended, "the job ends once");
        m_ended = true;
        const bool worked = accept(false);
        if (!m_failed)
            checkPageEnd();
        return worked;
    }

    bool failed() const { return m_failed; }
    bool emptyLineFailed() const { return m_emptyLineFailed; }
    bool ended() const { return m_ended; }

private:
    // Four empty lines, then the title with the page number.
    static constexpr std::size_t headerNumberLine = 4;

    bool call(bool emptyLine)
    {
        fuzzCheck(!m_ended, "nothing is printed after the job's end");
        fuzzCheck(!m_failed, "nothing is printed after a printer failure");
        return accept(emptyLine);
    }

    bool accept(bool emptyLine)
    {
        if (++m_calls != m_failingCall)
            return true;
        m_failed = true;
        m_emptyLineFailed = emptyLine;
        return false;
    }

    void checkHeaderNumber(const std::string &line)
    {
        const std::string number = "(" + std::to_string(m_pageNumber) + ".)";
        fuzzCheck(line.size() >= number.size() &&
                      line.compare(line.size() - number.size(), number.size(), number) == 0,
                  "every page starts with its numbered header");
    }

    void checkPageEnd() const
    {
        fuzzCheck(m_pageLines > headerNumberLine, "every page starts with its numbered header");
        fuzzCheck(m_linesPerPage <= firstPageFixedLines ||
                      m_pageLines <= static_cast<std::size_t>(m_linesPerPage),
                  "no page holds more lines than the printer's page");
    }

    std::uint16_t m_failingCall = 0;
    std::int16_t m_linesPerPage = 0;
    std::uint32_t m_calls = 0;
    bool m_failed = false;
    bool m_emptyLineFailed = false;
    bool m_ended = false;
    int m_pageNumber = 1;
    std::size_t m_pageLines = 0;
};

void checkWrapping(const std::string &text)
{
    const auto lines = PrintWrapper::lines(text);
    if (!lines)
        return;
    fuzzCheck(lines->size() <= PrintWrapper::printedLength,
              "a text gives no more lines than it prints characters");
    for (const std::string &line : *lines)
        fuzzCheck(line.size() <= longestWrappedLine, "a wrapped line fits the paper");
}

} // namespace

// The notebook's print-out from hostile controls and record values, on any page height and with a
// printer that may fail at any call.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Kept from input to input: every field is read afresh, and the texts keep their room.
    static FuzzPrintout printout;
    static FailingPrinter printer;
    FuzzInput input(data, size);
    printout.exchange(input);
    printer.start(printout.failingCall, printout.linesPerPage);

    bool articleWritten = false;
    NotebookPrintout::ArticleSource article;
    if (printout.withArticle & 1) {
        article = [&] {
            fuzzCheck(!articleWritten, "the article is written once");
            fuzzCheck(!printer.failed(), "a print-out that failed writes no article");
            articleWritten = true;
            return printout.article;
        };
    }
    const PrintFailure failure =
        NotebookPrintout::print(printout.source, printout.record, article,
                                NotebookPrintout::pageLengthFor(printout.linesPerPage), printer);

    fuzzCheck(printer.ended(), "the job is ended, also after a failure");
    fuzzCheck((failure == PrintFailure::None) == !printer.failed(),
              "a failure is reported exactly when one happened");
    fuzzCheck(failure != PrintFailure::BlockEndError || printer.emptyLineFailed(),
              "a block-end error comes from an empty line");
    for (const std::string &text : printout.source.texts)
        checkWrapping(text);
    checkWrapping(printout.article.paragraph1);
    return 0;
}
