#pragma once

#include <string>

// The screen the benchmarks show their windows on: Qt's offscreen platform set up as a common
// desktop monitor, 1920 by 1080 pixels at 96 DPI, the same on every machine.
namespace OffscreenDesktop {

// Writes the screen's description into the folder and returns the value for QT_QPA_PLATFORM.
std::string platform(const std::string &folder);

} // namespace OffscreenDesktop
