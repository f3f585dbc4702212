#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

// Keeps the median time per iteration of every benchmark run with repetitions, in the order they
// ran, instead of printing Google Benchmark's own report, so the results can go into the one table.
class MedianReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &runs) override;

    // Each benchmark's name and seconds per iteration; a failed one is left out.
    const std::vector<std::pair<std::string, double>> &medians() const { return m_medians; }

private:
    std::vector<std::pair<std::string, double>> m_medians;
};
