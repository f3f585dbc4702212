#pragma once

#include <string>

// How the table writes its numbers.
namespace Figures {

// Seconds in the unit that suits them: "12.3 ms", "4.56 µs", "789 ns".
std::string duration(double seconds);
// Bytes as "31.2 MiB".
std::string memory(double bytes);
// "21.4×"
std::string ratio(double value);

} // namespace Figures
