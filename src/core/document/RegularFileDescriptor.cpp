/*
 * Opens first and judges the descriptor afterwards, truncating only once fstat has shown a regular
 * file; a refusal then closes the descriptor.
 */
#include "core/document/RegularFileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFileDescriptor {

int open(const char *path, int flags)
{
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const int descriptor = ::open(path, (flags & ~O_TRUNC) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (descriptor < 0)
        return -1;
    struct stat status
    {
    };
    const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular || ((flags & O_TRUNC) && ftruncate(descriptor, 0) != 0)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace RegularFileDescriptor
