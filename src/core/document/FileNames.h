#pragma once

#include <string>

// Rules for the names of project files.
namespace FileNames {

// A name passes when its last three characters are "kov" in any letter case; no dot needed.
bool hasProjectExtension(const std::string &name);
// What follows the last "/" or "\", the whole name when there is none.
std::string shortName(const std::string &path);
// Whether the name's last part holds "*" or "?": a pattern that filters a file list, never the
// name of a file to create or read.
bool isNamePattern(const std::string &path);
// Whether a name's bytes are UTF-8 (no overlong forms, surrogates or values past U+10FFFF). The
// windows hold names as text, which cannot carry any other bytes.
bool isValidUtf8(const std::string &name);

} // namespace FileNames
