#pragma once

#include <optional>
#include <string>

// Output names that mean a descriptor the program was started with rather than a file: "-" and
// "/dev/stdout" (1), "/dev/stderr" (2), "/dev/fd/N" and "/proc/self/fd/N". Writing through the
// name itself would reach whatever the descriptor points at, and replacing it would replace
// what the shell set up (a file opened with ">" or ">>", a pipe, a terminal).
namespace OutputDescriptor {

// The descriptor a name means, or no value for an ordinary file name. The name is taken as it
// is written, without resolving ".." or repeated slashes.
std::optional<int> named(const std::string &path);

} // namespace OutputDescriptor
