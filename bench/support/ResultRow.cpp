/*
 * Judges a value against an inclusive limit and prints a row of five cells, flushed at once.
 */
#include "support/ResultRow.h"

#include <cstdio>

ResultRow::Outcome ResultRow::atMost(double value, double limit)
{
    return value <= limit ? Outcome::Met : Outcome::Missed;
}

void ResultRow::print() const
{
    // Without a goal the last cell stays empty.
    const char *verdict = outcome == Outcome::Met ? "yes" : outcome == Outcome::Missed ? "**NO**" : "";
    std::printf("%s\t%s\t%s\t%s\t%s\n", figure.c_str(), measured.c_str(), goal.c_str(), ratio.c_str(),
                verdict);
    std::fflush(stdout);
}
