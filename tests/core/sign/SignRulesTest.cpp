/*
 * Drives the two halves of the sign without a window or a timer. The phrase tests feed typed
 * entries to one SignPhrases object and compare the step it asks for after each, the message text
 * it leaves and the second line. The clock tests replace chance with scripted draws, tick a fresh
 * SignClock a set number of times and compare the line on show and the colours.
 */
#include "core/sign/SignClock.h"
#include "core/sign/SignPhrases.h"
#include "fakes/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Next = SignPhrases::Next;

struct PhrasesCase
{
    std::string name;
    std::string messageBefore;
    std::vector<std::string> entries;
    std::vector<Next> steps;
    std::string message;
    std::string secondPhrase;
};

class SignPhrasesTest : public ::testing::TestWithParam<PhrasesCase>
{
};

TEST_P(SignPhrasesTest, ConfirmsLeaveTheMessageText)
{
    const PhrasesCase &c = GetParam();
    SignPhrases phrases;
    std::string message = c.messageBefore;
    std::vector<Next> steps;
    // One object takes the entries in turn because the second is read in the light of the first: a
    // blank first entry closes and keeps the old message, while a blank second one flashes the
    // first phrase on both lines.
    for (const std::string &entry : c.entries)
        steps.push_back(phrases.confirm(entry, message));
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(message, c.message);
    // The second phrase is compared only when the run ends in Flash, so closing cases leave
    // secondPhrase empty. back() needs a case with at least one step.
    if (c.steps.back() == Next::Flash) {
        EXPECT_EQ(phrases.second(), c.secondPhrase);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, SignPhrasesTest,
    ::testing::Values(PhrasesCase{"emptyFirstCloses", "kept, text", {""}, {Next::Close}, "kept, text", ""},
                      PhrasesCase{"blankFirstCloses", "kept", {"   "}, {Next::Close}, "kept", ""},
                      PhrasesCase{"onePhraseShowsOnBothLines",
                                  "old, one",
                                  {"hello world", ""},
                                  {Next::AskSecond, Next::Flash},
                                  "hello world",
                                  "hello world"},
                      PhrasesCase{"blankSecondCountsAsNone",
                                  "",
                                  {"think big", "  "},
                                  {Next::AskSecond, Next::Flash},
                                  "think big",
                                  "think big"},
                      PhrasesCase{"twoPhrasesJoined",
                                  "",
                                  {"first", "second"},
                                  {Next::AskSecond, Next::Flash},
                                  "first, second",
                                  "second"},
                      PhrasesCase{"phrasesKeptAsTyped",
                                  "",
                                  {" Go on ", " now"},
                                  {Next::AskSecond, Next::Flash},
                                  " Go on ,  now",
                                  " now"}),
    [](const auto &test) { return test.param.name; });

struct TickCase
{
    std::string name;
    // A tick takes one draw to decide on new colours and, if they change, two more: ground, then
    // line. So {0.1, 0.5, 0.999, 0.999} is one draw for the first tick and three for the second,
    // where 0.999 * 15 rounds to 15 and 0.999 * 6 to 6.
    std::vector<double> draws;
    int ticks;
    bool firstLineShown;
    SignColours colours;
    // Equals the colour of the line on show: 4 after one tick on {6, 4, 9}, but 6 after two ticks
    // on {15, 9, 6}.
    int bar;
};

class SignClockTest : public ::testing::TestWithParam<TickCase>
{
};

TEST_P(SignClockTest, EachTickShowsTheOtherLineOnItsColours)
{
    const TickCase &c = GetParam();
    SignClock clock(scriptedDraws(c.draws));
    for (int i = 0; i < c.ticks; ++i)
        clock.tick();
    EXPECT_EQ(clock.firstLineShown(), c.firstLineShown);
    EXPECT_EQ(clock.colours().window, c.colours.window);
    EXPECT_EQ(clock.colours().firstLine, c.colours.firstLine);
    EXPECT_EQ(clock.colours().secondLine, c.colours.secondLine);
    EXPECT_EQ(clock.barColour(), c.bar);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, SignClockTest,
    ::testing::Values(
        // A draw above 2 (of 10) brings new colours: the ground up to 15, the first line up to 5.
        TickCase{"firstTickChangesColours", {0.5, 0.4, 0.8}, 1, true, {6, 4, 9}, 4},
        TickCase{"coloursRoundToNearest", {0.9, 0.97, 0.55}, 1, true, {15, 3, 9}, 3},
        TickCase{"lowDrawKeepsTheOtherLinesGround", {0.1}, 1, true, {9, 9, 9}, 9},
        TickCase{"drawOfExactlyTwoChangesNothing", {0.5, 0.0, 0.2, 0.2}, 2, false, {0, 1, 1}, 1},
        // The second line may go up to 6.
        TickCase{"secondTickChangesColours", {0.1, 0.5, 0.999, 0.999}, 2, false, {15, 9, 6}, 6},
        TickCase{"secondLineTakesTheFirstLinesGround", {0.5, 0.0, 0.6, 0.0}, 2, false, {0, 3, 3}, 3},
        TickCase{"thirdTickShowsTheFirstLineAgain", {0.1, 0.1, 0.3, 0.2, 0.2}, 3, true, {3, 1, 9}, 1}),
    [](const auto &test) { return test.param.name; });

} // namespace
