#pragma once

#include <cstdint>
#include <string>

// Whether a file may be opened as a project, from what could be read of it.
enum class FileCheck { Accepted, InvalidFormat, InvalidMark };

// size < 0 means the file could not be opened; firstTwo may be null when size < 2.
FileCheck checkProjectFile(std::int64_t size, const unsigned char *firstTwo);

// The refusal message for a check that failed; the two differ only in the capital F.
const char *fileCheckMessage(FileCheck check);
