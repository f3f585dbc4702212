#include "core/export/OutputDescriptor.h"

#include <algorithm>
#include <cctype>

namespace OutputDescriptor {

namespace {

// A descriptor number as the kernel writes it in its folders: digits only, no sign, no blank.
std::optional<int> number(const std::string &digits)
{
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(digits);
}

std::optional<int> after(const std::string &path, const std::string &folder)
{
    if (path.compare(0, folder.size(), folder) != 0)
        return std::nullopt;
    return number(path.substr(folder.size()));
}

} // namespace

std::optional<int> named(const std::string &path)
{
    if (path == "-" || path == "/dev/stdout")
        return 1;
    if (path == "/dev/stderr")
        return 2;
    if (const std::optional<int> descriptor = after(path, "/dev/fd/"))
        return descriptor;
    return after(path, "/proc/self/fd/");
}

} // namespace OutputDescriptor
