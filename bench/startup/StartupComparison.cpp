// Starts the program and the empty-window baseline in turn as whole processes and prints table
// rows for their time to the main window shown and their peak memory, with the ratios.
// startup_comparison [program]: another build of the program in its place, to judge a change.

#include "startup/PrivateDisplay.h"
#include "startup/TimedStart.h"
#include "support/Figures.h"
#include "support/ResultRow.h"
#include "support/Samples.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr int warmUps = 2;
constexpr int pairs = 15;
constexpr double ratioLimit = 1.3;

struct Comparison
{
    Samples program, baseline, ratio;

    void add(double programValue, double baselineValue)
    {
        program.add(programValue);
        baseline.add(baselineValue);
        ratio.add(programValue / baselineValue);
    }
};

void printRows(const Comparison &comparison, const std::string &figure, const std::string &baselineFigure,
               std::string (*format)(double))
{
    ResultRow row;
    row.figure = figure;
    row.measured = format(comparison.program.median());
    row.goal = "≤ 1.3× the empty window";
    // The median of the pairs' ratios holds when the machine's speed drifts during the runs.
    row.ratio = Figures::ratio(comparison.ratio.median()) + " the empty window";
    row.outcome = ResultRow::atMost(comparison.ratio.median(), ratioLimit);
    row.print();
    ResultRow baseline;
    baseline.figure = baselineFigure;
    baseline.measured = format(comparison.baseline.median());
    baseline.print();
}

} // namespace

int main(int argc, char **argv)
{
    const std::string program = argc > 1 ? argv[1] : STARTUP_PROGRAM;
    try {
        const PrivateDisplay display;
        const TimedStart start({{"QT_QPA_PLATFORM", "xcb"},
                                {"DISPLAY", display.name()},
                                {"DBUS_SESSION_BUS_ADDRESS", display.busAddress()},
                                {"QT_PLUGIN_PATH", PROBE_PLUGIN_PATH},
                                {"QT_QPA_GENERIC_PLUGINS", "startupprobe"}});
        Comparison time, memory;
        for (int run = 0; run < warmUps + pairs; ++run) {
            const TimedStart::Result measured = start.run(program);
            const TimedStart::Result baseline = start.run(BASELINE_PROGRAM);
            if (run < warmUps)
                continue;
            time.add(measured.shownSeconds, baseline.shownSeconds);
            memory.add(measured.peakBytes, baseline.peakBytes);
        }
        printRows(time, "start-up to the main window shown",
                  "empty maximised window with a menu bar (baseline)", Figures::duration);
        printRows(memory, "peak memory", "empty window's peak memory (baseline)", Figures::memory);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "startup_comparison: %s\n", error.what());
        return 1;
    }
    return 0;
}
