/*
 * Keeps one signed 16-bit number in the first two bytes of a file, low byte first whatever the
 * machine's own byte order.
 */
#include "mainwindow/ColorFile.h"

#include "document/RegularFileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

namespace ColorFile {

std::optional<std::int16_t> read(const std::string &path)
{
    const int file = RegularFileDescriptor::open(path.c_str(), O_RDONLY);
    if (file < 0)
        return std::nullopt;
    unsigned char bytes[2];
    // A one-byte file reads 1, not 2, and so counts as having no value.
    const bool whole = ::read(file, bytes, 2) == 2;
    ::close(file);
    if (!whole)
        return std::nullopt;
    // Bytes 01 02 give 0x0201, which is 513; FF FF gives -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

bool write(const std::string &path, std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    const unsigned char bytes[2] = {static_cast<unsigned char>(bits & 0xFF),
                                    static_cast<unsigned char>(bits >> 8)};
    // Written in place at the start, so bytes beyond the first two survive; a missing file is created.
    const int file = RegularFileDescriptor::open(path.c_str(), O_WRONLY | O_CREAT);
    if (file < 0)
        return false;
    const bool written = pwrite(file, bytes, 2, 0) == 2;
    // The close comes first so that it runs even after a failed write, and its own error also
    // counts as failure.
    return ::close(file) == 0 && written;
}

} // namespace ColorFile
