#include "core/colours/ColorFile.h"

#include "core/colours/ColorFileFormat.h"
#include "core/document/DescriptorWriter.h"
#include "core/document/OwnFileLink.h"
#include "core/document/RegularFileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

namespace ColorFile {

std::optional<std::int16_t> read(const std::string &path)
{
    const int file = RegularFileDescriptor::open(path.c_str(), O_RDONLY);
    if (file < 0)
        return std::nullopt;
    char bytes[ColorFileFormat::valueSize];
    const ssize_t count = ::read(file, bytes, sizeof bytes);
    ::close(file);
    return ColorFileFormat::value(std::string_view(bytes, count > 0 ? static_cast<std::size_t>(count) : 0));
}

bool write(const std::string &path, std::int16_t value)
{
    const auto bytes = ColorFileFormat::bytesOf(value);
    // Written in place at the start, so bytes beyond the first two survive; a missing file is created.
    const int file = RegularFileDescriptor::open(OwnFileLink::writablePath(path).c_str(), O_WRONLY | O_CREAT);
    if (file < 0)
        return false;
    // A full disk shows at the write or only at the sync; either is a failure.
    const bool written =
        DescriptorWriter::writeAll(file, bytes.data(), bytes.size()) == 0 && ::fsync(file) == 0;
    return ::close(file) == 0 && written;
}

} // namespace ColorFile
