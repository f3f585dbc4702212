/*
 * Resolves a link before the caller opens the name, possibly deleting it.
 */
#include "core/document/OwnFileLink.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace OwnFileLink {

std::string writablePath(const std::string &path)
{
    struct stat status
    {
    };
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char target[PATH_MAX];
    // lstat described the link itself, so status is refilled from the target before type and owner
    // are tested.
    if (::realpath(path.c_str(), target) != nullptr && ::stat(target, &status) == 0 &&
        S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
        return target;
    ::unlink(path.c_str());
    return path;
}

} // namespace OwnFileLink
