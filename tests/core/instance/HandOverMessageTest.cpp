/*
 * Checks the messages one program instance hands to another: their text form, and the reader that
 * gathers them from a stream of bytes. HandOverMessage::encode writes the text plus an end mark,
 * HandOverReader::take collects bytes until that mark, and the finished message is then available
 * from the reader. The reader answers Waiting, Complete or Refused after each delivery, and the
 * tests follow it through all three.
 */
#include "core/instance/HandOverMessage.h"
#include "CaseName.h"
#include "core/instance/HandOverReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = HandOverMessage::Kind;
using State = HandOverReader::State;

struct ParseCase
{
    const char *name;
    std::string text;
    std::optional<HandOverMessage> expected;
};

class HandOverParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(HandOverParse, TakesOnlyWhatASenderWrites)
{
    EXPECT_EQ(HandOverMessage::parse(GetParam().text), GetParam().expected);
}

// A default message is the activate request. An open request needs exactly one separating blank
// and an absolute name, and whatever follows that blank belongs to the name unchanged. The NUL
// case passes its length of 9, since the literal would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Messages, HandOverParse,
    ::testing::Values(
        ParseCase{"Activate", "activate", HandOverMessage{}},
        ParseCase{"OpenAFile", "open /home/me/plan.kov", HandOverMessage{Kind::Open, "/home/me/plan.kov"}},
        // Blanks and line breaks are part of a file name.
        ParseCase{"BlanksAndLineBreaksInTheName", "open /home/me/ plan\nold .kov ",
                  HandOverMessage{Kind::Open, "/home/me/ plan\nold .kov "}},
        ParseCase{"EightBitName", "open /\xFF\xFE.kov", HandOverMessage{Kind::Open, "/\xFF\xFE.kov"}},
        ParseCase{"RelativeName", "open plan.kov", std::nullopt},
        ParseCase{"OpenWithoutAName", "open ", std::nullopt},
        ParseCase{"OpenWithoutABlank", "open", std::nullopt},
        ParseCase{"ActivateWithABlank", "activate ", std::nullopt},
        ParseCase{"CapitalActivate", "Activate", std::nullopt}, ParseCase{"Empty", "", std::nullopt},
        ParseCase{"NulInTheName", std::string("open /a\0b", 9), std::nullopt}),
    CaseName());

TEST(HandOverMessage, WhatIsSentIsWhatIsRead)
{
    // The line break inside a name must not be taken for the end of the message, and "/" is the
    // shortest name that is accepted.
    for (const HandOverMessage &message : {HandOverMessage{}, HandOverMessage{Kind::Open, "/tmp/a b\r\n.kov"},
                                           HandOverMessage{Kind::Open, "/"}}) {
        const std::string bytes = message.encode();
        ASSERT_EQ(bytes.back(), HandOverMessage::end);
        HandOverReader reader;
        EXPECT_EQ(reader.take(bytes.data(), bytes.size()), State::Complete);
        EXPECT_EQ(reader.message(), message);
    }
}

TEST(HandOverReader, AMessageMayArriveAByteAtATime)
{
    const std::string bytes = HandOverMessage{Kind::Open, "/home/me/plan.kov"}.encode();
    HandOverReader reader;
    // Stops one byte short, because the last byte is the end mark that completes the message.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        ASSERT_EQ(reader.take(&bytes[i], 1), State::Waiting) << i;
    EXPECT_EQ(reader.take(&bytes.back(), 1), State::Complete);
    EXPECT_EQ(reader.message()->file, "/home/me/plan.kov");
    // Whatever follows on the same connection is not a second message.
    const std::string more = HandOverMessage{}.encode();
    EXPECT_EQ(reader.take(more.data(), more.size()), State::Complete);
    // The kind is still Open, so the activate request sent afterwards did not replace the first
    // message.
    EXPECT_EQ(reader.message()->kind, Kind::Open);
}

TEST(HandOverReader, WhatNoSenderWritesIsRefused)
{
    HandOverReader unknown;
    const std::string word = std::string("hello") + HandOverMessage::end;
    EXPECT_EQ(unknown.take(word.data(), word.size()), State::Refused);
    EXPECT_FALSE(unknown.message());

    // Endless bytes without an end are refused once they pass the longest message, not kept.
    HandOverReader endless;
    const std::string block(4096, 'x');
    State state = State::Waiting;
    std::size_t sent = 0;
    // The second condition ends the loop even if the reader keeps waiting, so a broken limit fails
    // the test instead of hanging it.
    while (state == State::Waiting && sent <= 2 * HandOverReader::longestMessage) {
        state = endless.take(block.data(), block.size());
        sent += block.size();
    }
    EXPECT_EQ(state, State::Refused);
    // Refusal may come up to one block late, because the limit can be crossed in the middle of a
    // block.
    EXPECT_LE(sent, HandOverReader::longestMessage + block.size());
}

TEST(HandOverReader, TheLongestMessageStillFits)
{
    // "open " takes five characters and the slash one, so the text is exactly longestMessage long.
    // The end mark comes on top and is not counted in the limit, hence the + 1 below.
    const std::string file = "/" + std::string(HandOverReader::longestMessage - 6, 'a');
    const std::string bytes = HandOverMessage{Kind::Open, file}.encode();
    ASSERT_EQ(bytes.size(), HandOverReader::longestMessage + 1);
    HandOverReader reader;
    EXPECT_EQ(reader.take(bytes.data(), bytes.size()), State::Complete);
    EXPECT_EQ(reader.message()->file, file);
}

} // namespace
