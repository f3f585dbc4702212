#include "support/Figures.h"

#include <cstdio>

namespace {

// Three significant digits are more than a noisy machine can stand behind.
std::string threeDigits(double value, const char *unit)
{
    char text[64];
    const char *format = value >= 100 ? "%.0f %s" : value >= 10 ? "%.1f %s" : "%.2f %s";
    std::snprintf(text, sizeof text, format, value, unit);
    return text;
}

} // namespace

namespace Figures {

std::string duration(double seconds)
{
    if (seconds >= 1)
        return threeDigits(seconds, "s");
    if (seconds >= 1e-3)
        return threeDigits(seconds * 1e3, "ms");
    if (seconds >= 1e-6)
        return threeDigits(seconds * 1e6, "µs");
    return threeDigits(seconds * 1e9, "ns");
}

std::string memory(double bytes)
{
    return threeDigits(bytes / (1024.0 * 1024.0), "MiB");
}

std::string ratio(double value)
{
    std::string text = threeDigits(value, "");
    text.pop_back(); // the blank before the missing unit
    return text + "×";
}

} // namespace Figures
