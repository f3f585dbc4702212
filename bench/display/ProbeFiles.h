#pragma once

// How the display benchmark asks the probe inside a program where its controls are: it makes the
// request file in the folder the variable names, and the probe answers with the report file.
namespace ProbeFiles {

inline constexpr const char *folderVariable = "DISPLAY_PROBE_FOLDER";
inline constexpr const char *request = "request";
inline constexpr const char *report = "report";

} // namespace ProbeFiles
