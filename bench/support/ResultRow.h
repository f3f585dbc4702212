#pragma once

#include <string>

// One line of the benchmark table. Every benchmark program prints its rows to standard output,
// tab-separated in the column order below, and the run script lays them out as one table.
struct ResultRow
{
    enum class Outcome { NoGoal, Met, Missed };

    std::string figure;
    std::string measured;
    std::string goal;  // empty when the figure has none
    std::string ratio; // against the figure's baseline; empty when it has none
    Outcome outcome = Outcome::NoGoal;

    // The outcome of a goal that holds when the measured value is at most the limit.
    static Outcome atMost(double value, double limit);

    void print() const;
};
