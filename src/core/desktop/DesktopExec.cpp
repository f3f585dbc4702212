/*
 * Escapes in two layers: program() quotes for the command line, and keyFileValue() then doubles
 * the backslashes that quoting added, so `$` in a path ends up as `\\$`.
 */
#include "core/desktop/DesktopExec.h"

#include <filesystem>

namespace DesktopExec {

std::string program(const std::string &installedPath)
{
    // Normalised first, so that /usr/local/../bin/x is recognised as lying in /usr/bin.
    const std::filesystem::path path = std::filesystem::path(installedPath).lexically_normal();
    const std::string folder = path.parent_path().string();
    if (folder == "/usr/bin" || folder == "/usr/local/bin")
        return path.filename().string();
    std::string quoted = "\"";
    for (const char c : path.string()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        else if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + '"';
}

std::string keyFileValue(const std::string &commandLine)
{
    std::string value;
    for (const char c : commandLine) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

} // namespace DesktopExec
