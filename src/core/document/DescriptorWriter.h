#pragma once

#include <cstddef>

// Writing a whole buffer to a descriptor, so that every writer of the program checks every write
// the same way: a short write is carried on, an interrupted one retried, and the first failure
// ends it with the system's reason.
namespace DescriptorWriter {

// 0 once every byte is written, otherwise the errno of the write that failed (ENOSPC for a write
// that took nothing).
int writeAll(int descriptor, const char *data, std::size_t size);

} // namespace DescriptorWriter
