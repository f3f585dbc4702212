/*
 * Works out the median and the maximum; both need at least one value.
 */
#include "support/Samples.h"

#include <algorithm>

double Samples::median() const
{
    std::vector<double> sorted = m_values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // For 1, 2, 4 and 10 this is (2 + 4) / 2 = 3.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double Samples::worst() const
{
    return *std::max_element(m_values.begin(), m_values.end());
}
