/*
 * Feeds characters one at a time to an indicator and checks at which character it reports a word,
 * which word, and in which group. The indicator keeps what was typed between calls, so a result
 * depends on the sequence and not just on the latest character. The table cases each start with a
 * new indicator, while the colour test runs three words through one.
 */
#include "core/words/ToneWordIndicator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Shown
{
    std::size_t afterCharacter; // 0-based index of the typed character that showed it
    std::string word;
    ToneWord::Group group;
};

struct TypingCase
{
    const char *name;
    std::string typed;
    std::vector<Shown> shown;
};

class TypedWords : public ::testing::TestWithParam<TypingCase>
{
};

TEST_P(TypedWords, ShowTheWordWhenItsLastCharacterIsTyped)
{
    ToneWordIndicator indicator;
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < GetParam().typed.size(); ++i)
        if (const auto word = indicator.type(GetParam().typed[i]))
            shown.push_back({i, std::string(word->word), word->group});

    // The counts must agree before the loop, because it indexes the expected list with positions
    // from the actual one.
    ASSERT_EQ(shown.size(), GetParam().shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].afterCharacter, GetParam().shown[i].afterCharacter);
        EXPECT_EQ(shown[i].word, GetParam().shown[i].word);
        EXPECT_EQ(shown[i].group, GetParam().shown[i].group);
    }
}

using Group = ToneWord::Group;

// Positions count from 0 and include blanks: in "cannot " the blank is character 6 and completes
// "not ". "can " and "bad " need their blank too, whereas "good" shows at its fourth letter, even
// inside "goods".
INSTANTIATE_TEST_SUITE_P(
    Sequences, TypedWords,
    ::testing::ValuesIn(std::vector<TypingCase>{
        {"IHopeSo", "I hope so", {{5, "hope", Group::Encouraging}}},
        {"Cannot", "cannot", {}},
        {"CannotAndABlank", "cannot ", {{6, "not ", Group::Negative}}},
        {"CanDo", "can do", {{3, "can ", Group::Encouraging}}},
        {"NotBad", "not bad", {{3, "not ", Group::Negative}}},
        {"NotBadAndABlank", "not bad ", {{3, "not ", Group::Negative}, {7, "bad ", Group::Negative}}},
        {"CapitalDoesNotMatch", "Good", {}},
        {"Goods", "goods", {{3, "good", Group::Encouraging}}},
        {"Wanted", "wanted", {{3, "want", Group::Encouraging}}},
        {"Neutral", "I said ", {{5, "said", Group::Neutral}}},
        {"EnterEndsNoWord", "can\r", {}},
        // Backspace is a character of its own: what it erased still counts as typed.
        {"BackspaceIsTyped", "cab\bn ", {}},
        {"FirstKeysMatchNothing", std::string("\0\0\0", 3) + "x", {}},
    }),
    [](const auto &test) { return std::string(test.param.name); });

TEST(TypedWords, ColoursOfTheThreeGroups)
{
    // The indicator is not reset between words, so "poor" must be found with "soon" still typed
    // before it.
    ToneWordIndicator indicator;
    for (const char c : std::string("soo"))
        indicator.type(c);
    const auto encouraging = indicator.type('n');
    ASSERT_TRUE(encouraging);
    EXPECT_EQ(encouraging->backgroundColour, 2);
    EXPECT_EQ(encouraging->textColour, 15);

    for (const char c : std::string("poo"))
        indicator.type(c);
    const auto negative = indicator.type('r');
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->backgroundColour, 4);
    EXPECT_EQ(negative->textColour, 15);

    for (const char c : std::string("wis"))
        indicator.type(c);
    const auto neutral = indicator.type('h');
    ASSERT_TRUE(neutral);
    EXPECT_EQ(neutral->backgroundColour, 7);
    EXPECT_EQ(neutral->textColour, 0);
}

} // namespace
