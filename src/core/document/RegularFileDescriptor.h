#pragma once

// Opening a file by name so that only a regular file is ever opened, and opening never waits: a
// named pipe or a device at the name would otherwise block the program, or be written to. The check
// is made on the opened descriptor, so nothing can be swapped in between check and use. Everything
// that opens a file by name goes through here (windows through RegularFile, which hands the
// descriptor to Qt).
namespace RegularFileDescriptor {

// `flags` as for open(2) (O_RDONLY, O_WRONLY or O_RDWR with O_CREAT, O_EXCL, O_APPEND, O_TRUNC);
// O_TRUNC takes effect only once the file is known to be regular. A descriptor, or -1 when the
// name cannot be opened so or does not hold a regular file.
int open(const char *path, int flags);

} // namespace RegularFileDescriptor
