#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The file beside the recovery copy that holds the name of the document's file, so that Save after
// a restore writes where the lost session would have. It is read as any file is, as hostile.
namespace RecoveryName {

// The longest path the system can open; a longer stored name is no file name at all.
inline constexpr std::size_t longestName = 4096;

// The name to restore: the stored one when a file can carry it, otherwise the untitled name, so
// Save asks where to write rather than writing somewhere the stored bytes never meant. A name
// can carry no NUL (the system would cut it there), must be UTF-8 (the windows hold names as
// Unicode text, which would replace the rest) and is not empty.
std::string fromFile(std::string_view stored);

} // namespace RecoveryName
