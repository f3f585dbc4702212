/*
 * Judges file names by their text alone, without touching the disk.
 */
#include "document/FileNames.h"

#include <cctype>

namespace FileNames {

bool hasProjectExtension(const std::string &name)
{
    // Without this test, size() - 3 would wrap round for a shorter name and substr would throw.
    if (name.size() < 3)
        return false;
    const std::string tail = name.substr(name.size() - 3);
    const char *wanted = "kov";
    for (int i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != wanted[i])
            return false;
    return true;
}

std::string shortName(const std::string &path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isNamePattern(const std::string &path)
{
    return shortName(path).find_first_of("*?") != std::string::npos;
}

} // namespace FileNames
