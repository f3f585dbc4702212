/*
 * Checks case conversion of 8-bit text in both directions. A table of strings is lowered and
 * raised against its partner, which pins chosen letters and characters that must stay as they are.
 * A sweep over the 256 character codes then requires a changed character to come back when
 * converted the other way, so a one-sided mapping shows up even for a letter the table leaves out.
 */
#include "core/search/EightBitCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CasePair
{
    std::string upper;
    std::string lower;
};

// Neither case of these has a partner: the signs, sharp s, micro, digits, punctuation.
const std::string unpaired = std::string("\xD7\xF7\xDF\xB5 09@[`{\r\n") + '\0';

class EightBitLetterCase : public ::testing::TestWithParam<CasePair>
{
};

TEST_P(EightBitLetterCase, ConvertsBothWays)
{
    EXPECT_EQ(EightBitCase::lower(GetParam().upper), GetParam().lower);
    EXPECT_EQ(EightBitCase::upper(GetParam().lower), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(Characters, EightBitLetterCase,
                         ::testing::ValuesIn(std::vector<CasePair>{
                             {"AZ", "az"},
                             {"README.TXT", "readme.txt"},
                             {"\xC0\xC9\xD6\xD8\xDE", "\xE0\xE9\xF6\xF8\xFE"},
                             {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},
                             {unpaired, unpaired},
                         }),
                         [](const auto &test) { return "pair" + std::to_string(test.index); });

TEST(EightBitLetterCase, EveryLowerCaseLetterComesBackToItsCapital)
{
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        // A character that lowering leaves alone has nothing to undo and is skipped here; 'A'
        // becomes 'a' and must return to 'A'.
        if (EightBitCase::toLower(c) != c) {
            EXPECT_EQ(EightBitCase::toUpper(EightBitCase::toLower(c)), c) << code;
        }
        if (EightBitCase::toUpper(c) != c) {
            EXPECT_EQ(EightBitCase::toLower(EightBitCase::toUpper(c)), c) << code;
        }
    }
}

} // namespace
