#include "FuzzInput.h"

#include "printing/LineSink.h"
#include "printing/NotebookPrintout.h"
#include "printing/PrintWrapper.h"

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

// A printer that keeps the pages and fails at one chosen call, and checks that nothing but the
// job's end follows a failure.
class FailingPrinter : public LineSink
{
public:
    explicit FailingPrinter(std::uint16_t failingCall) : m_failingCall(failingCall) {}

    bool printLine(const std::string &line) override
    {
        const bool worked = call(false);
        if (worked)
            m_pages.back().push_back(line);
        return worked;
    }
    bool emptyLine() override
    {
        const bool worked = call(true);
        if (worked)
            m_pages.back().emplace_back();
        return worked;
    }
    bool newPage() override
    {
        const bool worked = call(false);
        if (worked)
            m_pages.emplace_back();
        return worked;
    }
    bool end() override
    {
        fuzzCheck(!m_ended, "the job ends once");
        m_ended = true;
        return accept(false);
    }

    const std::vector<std::vector<std::string>> &pages() const { return m_pages; }
    bool failed() const { return m_failed; }
    bool emptyLineFailed() const { return m_emptyLineFailed; }
    bool ended() const { return m_ended; }

private:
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

    const std::uint16_t m_failingCall;
    std::uint32_t m_calls = 0;
    bool m_failed = false;
    bool m_emptyLineFailed = false;
    bool m_ended = false;
    std::vector<std::vector<std::string>> m_pages{{}};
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
    FuzzInput input(data, size);
    FuzzPrintout printout;
    printout.exchange(input);

    FailingPrinter printer(printout.failingCall);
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
    if (!printer.failed()) {
        const auto &pages = printer.pages();
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const std::vector<std::string> &lines = pages[page];
            const std::string number = "(" + std::to_string(page + 1) + ".)";
            fuzzCheck(lines.size() >= 5 && lines[4].size() >= number.size() &&
                          lines[4].compare(lines[4].size() - number.size(), number.size(), number) == 0,
                      "every page starts with its numbered header");
            fuzzCheck(printout.linesPerPage <= firstPageFixedLines ||
                          lines.size() <= static_cast<std::size_t>(printout.linesPerPage),
                      "no page holds more lines than the printer's page");
        }
    }

    for (const std::string &text : printout.source.texts)
        checkWrapping(text);
    checkWrapping(printout.article.paragraph1);
    return 0;
}
