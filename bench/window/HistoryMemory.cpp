/*
 * Removes and retypes the last letter of section 2's text through the document, under a clock the
 * loop sets forward itself, and reports how far the heap grew. The history starts afresh under
 * that clock, so earlier steps are gone before the first heap reading.
 */
#include "window/HistoryMemory.h"

#include "gui/document/Document.h"
#include "support/Figures.h"

#include <malloc.h>

#include <chrono>
#include <string>

namespace {

constexpr int steps = 1000;
constexpr double limit = 8.0 * 1024 * 1024;

double heapInUse()
{
    return double(mallinfo2().uordblks);
}

} // namespace

ResultRow HistoryMemory::measure(Document &document)
{
    std::chrono::milliseconds now{0};
    document.history().setClock([&now] { return now; });
    document.history().startAfresh(false);
    // Must not be empty, as step 0 takes off the last byte.
    std::string text = document.record().sectiontext(2);
    const double before = heapInUse();
    for (int step = 0; step < steps; ++step) {
        now += std::chrono::seconds(1);
        // A Backspace at the end, then the letter typed again: the text keeps its full length.
        if (step % 2 == 0)
            text.pop_back();
        else
            text.push_back('e');
        document.setSectionText(2, text);
    }
    const double used = heapInUse() - before;
    // The clock set above refers to a local variable, so it must be replaced before returning.
    document.history().setClock(RecoveryKeeper::steadyClock);
    ResultRow row;
    row.figure = "memory of a 1000-step typing history, full document";
    row.measured =
        Figures::memory(used) + " (" + std::to_string(document.history().stack().count()) + " steps)";
    row.goal = "< 8 MiB";
    row.outcome = ResultRow::atMost(used, limit);
    return row;
}
