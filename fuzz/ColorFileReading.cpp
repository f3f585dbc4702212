#include "FuzzInput.h"

#include "core/colours/ColorFileFormat.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A colour file of any bytes: a value exactly when it holds two, the value those two bytes say
// and written back as the same two, and only a stored 0 takes the boxes' colours away.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int16_t> value = ColorFileFormat::value(file);
    fuzzCheck(value.has_value() == (size >= ColorFileFormat::valueSize), "two bytes give a value");
    fuzzCheck(ColorFileFormat::boxesColoured(value) == (value != std::optional<std::int16_t>(0)),
              "only a stored 0 switches the colours off");
    if (value) {
        const auto bytes = ColorFileFormat::bytesOf(*value);
        fuzzCheck(file.substr(0, ColorFileFormat::valueSize) == std::string_view(bytes.data(), bytes.size()),
                  "the value is written back as the bytes it was read from");
        fuzzCheck(ColorFileFormat::value(std::string_view(bytes.data(), bytes.size())) == value,
                  "a written value reads back");
    }
    return 0;
}
