#include "FuzzInput.h"

#include "core/document/DefaultTexts.h"
#include "core/document/RecoveryName.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Decodes UTF-8 the long way, by code points, to check the reader's quicker test of the bytes.
bool decodesAsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t shortest = length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < shortest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

} // namespace

// The recovery copy's name file, whatever it holds: the name restored is the stored one exactly
// when a file can carry it, else the untitled name, so Save asks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view stored(reinterpret_cast<const char *>(data), size);
    const std::string restored = RecoveryName::fromFile(stored);
    const bool carried = !stored.empty() && stored.size() <= RecoveryName::longestName &&
                         stored.find('\0') == std::string_view::npos && decodesAsUtf8(stored);
    fuzzCheck(carried ? restored == stored : restored == DefaultTexts::untitled,
              "a name is restored exactly when a file can carry it");
    return 0;
}
