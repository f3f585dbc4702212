#include "mainwindow/ColorFile.h"

#include <fstream>

namespace ColorFile {

std::optional<std::int16_t> read(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char bytes[2];
    if (!file.read(reinterpret_cast<char *>(bytes), 2))
        return std::nullopt;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

bool write(const std::string &path, std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    const char bytes[2] = {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
    // Open for update so bytes beyond the first two survive; create the file when it is missing.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file.is_open())
        file.open(path, std::ios::binary | std::ios::out);
    return file.is_open() && file.write(bytes, 2) && file.flush();
}

} // namespace ColorFile
