/*
 * Loops over write(2), stepping past the bytes each call took, until none are left or a call
 * fails.
 */
#include "core/document/DescriptorWriter.h"

#include <cerrno>
#include <unistd.h>

namespace DescriptorWriter {

int writeAll(int descriptor, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // A zero return sets no errno and could repeat forever.
        if (written == 0)
            return ENOSPC;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

} // namespace DescriptorWriter
