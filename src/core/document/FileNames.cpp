/*
 * Judges and shortens file names by their bytes alone, without touching the disk.
 */
#include "core/document/FileNames.h"

#include <cctype>

namespace FileNames {

bool hasProjectExtension(const std::string &name)
{
    // Without this, size() - 3 would wrap around for a shorter name and substr would throw.
    if (name.size() < 3)
        return false;
    const std::string tail = name.substr(name.size() - 3);
    const char *wanted = "kov";
    for (int i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != wanted[i])
            return false;
    return true;
}

std::string shortName(const std::string &path)
{
    // A path that ends in a slash gives an empty name.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isNamePattern(const std::string &path)
{
    return shortName(path).find_first_of("*?") != std::string::npos;
}

// Walks one character at a time: the lead byte fixes the length and the second byte's range. An
// empty name passes.
bool isValidUtf8(const std::string &name)
{
    std::size_t at = 0;
    while (at < name.size()) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // The continuation bytes a lead byte needs, and the range its second byte must lie in
        // so that the value is neither overlong, a surrogate, nor past U+10FFFF.
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80) {
            more = 0;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            // After 0xE0 a second byte below 0xA0 would encode a value under U+0800, which fits
            // two bytes; after 0xED one above 0x9F would be a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // Stray continuation bytes, the overlong leads 0xC0 and 0xC1, and 0xF5 upwards end
            // here.
            return false;
        }
        // The lead and all its continuation bytes must fit: a final 0xC3 leaves 1 byte, needs 2,
        // and fails.
        if (name.size() - at <= std::size_t(more))
            return false;
        for (int i = 1; i <= more; ++i) {
            const auto next = static_cast<unsigned char>(name[at + i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
                return false;
        }
        at += std::size_t(more) + 1;
    }
    return true;
}

} // namespace FileNames
