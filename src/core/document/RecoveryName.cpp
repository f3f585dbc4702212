#include "core/document/RecoveryName.h"

#include "core/document/DefaultTexts.h"

namespace {

// How many bytes follow a UTF-8 lead byte, or -1 when it cannot start a character.
int continuationCount(unsigned char lead)
{
    if (lead < 0x80)
        return 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return -1;
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int count = continuationCount(lead);
        if (count < 0 || text.size() - i <= static_cast<std::size_t>(count))
            return false;
        for (int k = 1; k <= count; ++k) {
            // The second byte's range depends on the lead; the others are plain continuations.
            const unsigned char low = k > 1 ? 0x80 : lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = k > 1 ? 0xBF : lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if (next < low || next > high)
                return false;
        }
        i += static_cast<std::size_t>(count) + 1;
    }
    return true;
}

} // namespace

namespace RecoveryName {

std::string fromFile(std::string_view stored)
{
    if (stored.empty() || stored.size() > longestName || stored.find('\0') != std::string_view::npos ||
        !isUtf8(stored))
        return DefaultTexts::untitled;
    return std::string(stored);
}

} // namespace RecoveryName
