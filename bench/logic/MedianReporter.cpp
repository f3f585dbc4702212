/*
 * Sorts the runs handed over by Google Benchmark into errors, which go to stderr, and medians,
 * which are stored in seconds.
 */
#include "logic/MedianReporter.h"

#include <cstdio>

void MedianReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        if (run.error_occurred) {
            std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
            continue;
        }
        // The time comes in the run's own unit, and the multiplier is units per second: 250
        // microseconds / 1e6 = 0.00025 seconds.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            m_medians.emplace_back(run.run_name.function_name,
                                   run.GetAdjustedRealTime() /
                                       benchmark::GetTimeUnitMultiplier(run.time_unit));
    }
}
