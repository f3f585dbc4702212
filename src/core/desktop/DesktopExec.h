#pragma once

#include <string>

// How a desktop is told to start the program: the Exec key of its desktop entry, and the command
// line the desktop's list of recently used files keeps beside each project.
namespace DesktopExec {

// The program as a command line names it: its plain name where it is installed in a program folder
// every session's PATH holds (/usr/bin, /usr/local/bin), otherwise its full path in double quotes,
// with `"`, `` ` ``, `$` and `\` escaped by a backslash and `%` doubled, so no blank or sign of a
// home folder's name changes what is started.
std::string program(const std::string &installedPath);

// A command line as the value of a desktop entry's key: the key file reads a backslash pair as
// one backslash before the command line's own quoting is read.
std::string keyFileValue(const std::string &commandLine);

} // namespace DesktopExec
