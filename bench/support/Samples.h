#pragma once

#include <vector>

// Repeated measurements of one figure.
class Samples
{
public:
    void add(double value) { m_values.push_back(value); }
    double median() const;
    double worst() const;

private:
    std::vector<double> m_values;
};
