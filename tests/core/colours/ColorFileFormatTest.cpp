/*
 * Checks how the first two bytes of a colour file become a signed 16-bit number and how that
 * number switches the coloured boxes. Where a value is read, it is turned back into bytes and must
 * match the input, so reading and writing cannot drift apart.
 */
#include "core/colours/ColorFileFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct ColorBytesCase
{
    std::string firstBytes;
    std::optional<std::int16_t> value;
    bool boxesColoured;
};

class ColorFileFormatTest : public ::testing::TestWithParam<ColorBytesCase>
{
};

TEST_P(ColorFileFormatTest, FirstTwoBytesLittleEndianAndOnlyZeroSwitchesOff)
{
    const ColorBytesCase &c = GetParam();
    const std::optional<std::int16_t> value = ColorFileFormat::value(c.firstBytes);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(ColorFileFormat::boxesColoured(value), c.boxesColoured);
    if (value) {
        const auto bytes = ColorFileFormat::bytesOf(*value);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.firstBytes.substr(0, 2));
    }
}

// The s suffix keeps embedded zero bytes, at which a plain literal would end. The low byte comes
// first: 0 and 1 give 256. With fewer than two bytes there is no value, and the boxes stay
// coloured.
INSTANTIATE_TEST_SUITE_P(Files, ColorFileFormatTest,
                         ::testing::ValuesIn(std::vector<ColorBytesCase>{
                             {"\0\0"s, 0, false},
                             {"\1\0"s, 1, true},
                             {"\0\0rest of a longer file"s, 0, false},
                             {"\0\1"s, 256, true},
                             {"\xFF\xFF", -1, true},
                             {"\0\x80"s, -32768, true},
                             {"", std::nullopt, true},
                             {"\0"s, std::nullopt, true},
                         }),
                         [](const auto &test) { return "file" + std::to_string(test.index); });

} // namespace
