#pragma once

// How the start-up probe inside a program tells the comparison outside when the main window was
// shown: it writes the steady clock's nanoseconds into the file this variable names.
namespace ProbeReport {

inline constexpr const char *variable = "STARTUP_PROBE_REPORT";

} // namespace ProbeReport
