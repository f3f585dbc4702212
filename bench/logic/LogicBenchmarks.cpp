// Times the document logic on the full document with Google Benchmark and prints the table rows.

#include "core/clipboard/ClipboardText.h"
#include "core/document/ShownDocument.h"
#include "core/printing/NotebookPrintout.h"
#include "core/printing/PrintPages.h"
#include "core/search/DocumentSearch.h"
#include "core/search/SearchableTexts.h"
#include "core/story/StoryText.h"
#include "core/words/WordCollector.h"
#include "fulldocument/FullDocument.h"
#include "gui/document/ProgramState.h"
#include "gui/document/ProjectFile.h"
#include "logic/MedianReporter.h"
#include "support/Figures.h"
#include "support/ResultRow.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {

// In seconds, the unit of the reporter's medians, so 1 ms.
constexpr double wordCollectionLimit = 1e-3;
constexpr double wordCollectionSpeedUp = 20;
constexpr int printerLinesPerPage = 60;

// Draws that go round a fixed cycle, so every story is the same and each choice terminates.
StoryText::RandomDraw fixedDraws()
{
    // Gives 0, 1/7, 2/7 up to 6/7 and then 0 again, so a draw never reaches 1. The counter lives
    // in the closure: every call of fixedDraws starts a new cycle at 0.
    return [next = 0]() mutable { return (next++ % 7) / 7.0; };
}

// Only registers the benchmark; nothing is timed before RunSpecifiedBenchmarks. The body is copied
// into the registered function, but what it captured by reference is not, so those objects must
// live until the run is over. Five repetitions give the median something to be taken from, each
// lasting at least 0.1 s.
void add(const std::string &name, std::function<void(benchmark::State &)> body)
{
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State &state) { body(state); })
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->MinTime(0.1);
}

// Starts a new search on every call and steps until step reports no further match, so repeated
// calls count the same matches.
int matchCount(const SearchableTexts &texts, const char *word)
{
    SearchState search;
    DocumentSearch::begin(search, word);
    int count = 0;
    while (DocumentSearch::step(search, texts))
        ++count;
    return count;
}

} // namespace

// Works in four stages: build the inputs once, do some of the work untimed to learn the counts
// that go into the row names, register the benchmarks, then run them and print a row for each
// median. The inputs are locals that the benchmark bodies refer to, so they are declared here and
// not in an inner scope.
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);

    const ProjectRecord record = FullDocument::record();
    const std::vector<unsigned char> bytes = record.toBytes();
    // Deletes the folder and the file in it when main returns, which is after the last benchmark
    // has run.
    QTemporaryDir directory;
    const QString file = directory.filePath(QStringLiteral("full.kov"));
    // The read and check benchmarks need this file even when a filter on the command line leaves
    // out the one that writes it.
    if (!ProjectFile::write(file, record))
        return 1;
    const ShownDocument shown = ShownDocument::opened(record);
    const SearchableTexts searchable(shown, record);
    StoryInputs storyInputs = StoryInputs::of(shown, record);
    storyInputs.bylineCopy = StoryText::shortOwnerName(record.yourname);
    const int pageLength = NotebookPrintout::pageLengthFor(printerLinesPerPage);
    // Composes the story anew on each call, always with a fresh cycle of draws, so every print-out
    // gets the same article.
    const NotebookPrintout::ArticleSource article = [&storyInputs] {
        const StoryPage page = StoryText::compose(storyInputs, fixedDraws());
        return PrintedArticle{page.masthead, page.headline, page.paragraph1, page.paragraph2};
    };

    const std::string everyMatch = "Find walking all " +
                                   std::to_string(matchCount(searchable, FullDocument::commonWord)) +
                                   " matches of \"" + FullDocument::commonWord + "\"";
    // This scan and the print-out below are not timed; they only supply the word and page counts
    // for the names.
    WordCollector words;
    words.scan(searchable);
    const std::string collection = "word collection, " + std::to_string(words.words().size()) + " words";
    const std::string linearCollection = "word collection, linear duplicate test (baseline)";
    PrintPages pages;
    NotebookPrintout::print(shown, record, article, pageLength, pages);
    const std::string printLayout =
        "print layout, " + std::to_string(pages.pages().size()) + " pages with the article";

    add("record to its 29370 bytes", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(record.toBytes());
    });
    // One record is read into again and again, so constructing it stays outside the timed loop.
    add("record from its 29370 bytes", [&](benchmark::State &state) {
        ProjectRecord read;
        for (auto _ : state)
            read.fromBytes(bytes.data());
        benchmark::DoNotOptimize(read);
    });
    add("project file written (safe save)", [&](benchmark::State &state) {
        for (auto _ : state)
            if (!ProjectFile::write(file, record))
                state.SkipWithError("could not write the file");
    });
    add("project file read", [&](benchmark::State &state) {
        ProjectRecord read;
        for (auto _ : state)
            benchmark::DoNotOptimize(ProjectFile::read(file, read));
    });
    add("project file check", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ProjectFile::check(file));
    });
    add("one Find step through the whole document, no match", [&](benchmark::State &state) {
        // The search state is new in each iteration; with one kept across iterations, a step would
        // go on from where the last one ended.
        for (auto _ : state) {
            SearchState search;
            DocumentSearch::begin(search, "nowhere");
            benchmark::DoNotOptimize(DocumentSearch::step(search, searchable));
        }
    });
    add(everyMatch, [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(matchCount(searchable, FullDocument::commonWord));
    });
    // Makes the same body for either duplicate test, so the two timings differ only in that. The
    // test is captured by value because the parameter is gone by the time the body runs.
    const auto collect = [&searchable](WordCollector::DuplicateTest test) {
        return [&searchable, test](benchmark::State &state) {
            for (auto _ : state) {
                // A collector that had already scanned the texts would know their words, so each
                // iteration pays for a new one.
                WordCollector collector(test);
                benchmark::DoNotOptimize(collector.scan(searchable));
            }
        };
    };
    add(collection, collect(WordCollector::DuplicateTest::Hashed));
    add(linearCollection, collect(WordCollector::DuplicateTest::Linear));
    add("story text composed", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(StoryText::compose(storyInputs, fixedDraws()));
    });
    add(printLayout, [&](benchmark::State &state) {
        for (auto _ : state) {
            PrintPages printed;
            benchmark::DoNotOptimize(NotebookPrintout::print(shown, record, article, pageLength, printed));
        }
    });
    add("clipboard wrapping of 2000 characters", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(
                ClipboardText::wrapForClipboard(record.sectiontext(1), ClipboardText::copyBreakLength));
    });

    // Passed in place of the library's console report, so standard output carries nothing but the
    // table rows.
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto &medians = reporter.medians();
    // Found by its name, so the linear benchmark has to be registered under this same string. It
    // may be absent, for instance when a filter excluded it.
    const auto linear = std::find_if(medians.begin(), medians.end(),
                                     [&](const auto &median) { return median.first == linearCollection; });
    for (const auto &[name, seconds] : medians) {
        ResultRow row;
        row.figure = name;
        row.measured = Figures::duration(seconds);
        // Without the linear median there is no ratio to judge, and the row is printed with no
        // goal, like the others.
        if (name == collection && linear != medians.end()) {
            const double speedUp = linear->second / seconds;
            row.goal = "< 1 ms and ≥ 20× faster than linear";
            row.ratio = Figures::ratio(speedUp) + " faster";
            // Both conditions must hold. With linear at 10 ms, a hashed median of 0.4 ms is 25
            // times faster and meets the goal; 0.8 ms is under the limit but only 12.5 times
            // faster, so it misses.
            row.outcome = seconds < wordCollectionLimit && speedUp >= wordCollectionSpeedUp
                              ? ResultRow::Outcome::Met
                              : ResultRow::Outcome::Missed;
        }
        row.print();
    }
    // A missed goal shows in its row alone; the exit code stays 0.
    return 0;
}
