/*
 * Checks how words are gathered from texts: lower-cased, cut to 15 characters, dropped below four,
 * and kept once in order of first appearance. Words pile up over successive collect calls, while
 * scan starts afresh and walks the sections and then the item notes. Both stop at the word limit
 * and report it through their return value. The linear and hashed duplicate tests have to give
 * identical results, which is checked on fixed tables and on generated texts.
 */
#include "core/words/WordCollector.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

struct CollectCase
{
    // These go into one collector in turn, so a word from an earlier text is a duplicate in a
    // later one.
    std::vector<std::string> texts;
    Words words;
};

class CollectWords : public ::testing::TestWithParam<CollectCase>
{
};

TEST_P(CollectWords, DistinctRunsOfLettersAndDigits)
{
    // The same expectations run against both duplicate tests, each with a collector of its own.
    for (const auto test : {WordCollector::DuplicateTest::Linear, WordCollector::DuplicateTest::Hashed}) {
        WordCollector collector(test);
        for (const std::string &text : GetParam().texts)
            EXPECT_FALSE(collector.collect(text));
        EXPECT_EQ(collector.words(), GetParam().words);
    }
}

// "don't e-mail abc 123" splits into don, t, e, mail, abc and 123, and just "mail" has four
// characters. "internationalizing" is cut to the same 15 characters as "internationalization", so
// it counts as a repeat. Bytes such as \xE9 separate words: "two\xE9three" gives "two", which is
// too short, and "three".
INSTANTIATE_TEST_SUITE_P(Texts, CollectWords,
                         ::testing::ValuesIn(std::vector<CollectCase>{
                             {{"Plan, plan and PLAN 2024!"}, {"plan", "2024"}},
                             {{"internationalization"}, {"internationaliz"}},
                             {{"internationalization internationalizing"}, {"internationaliz"}},
                             {{"don't e-mail abc 123"}, {"mail"}},
                             {{"line one\r\nline\ttwo\xE9three"}, {"line", "three"}},
                             {{"\xC9T\xC9S ", "Word", "   ", "", "worD WORDS"}, {"word", "words"}},
                             {{"zeta alpha", "beta ALPHA"}, {"zeta", "alpha", "beta"}},
                         }),
                         [](const auto &test) { return "text" + std::to_string(test.index); });

// "w10000 w10001 ...": distinct words, each long enough.
std::string numberedWords(int first, int count)
{
    // Adding 10000 keeps the number at five digits for the ranges used here, so the words are six
    // characters long and stay clear of both the minimum and the cut. The blank after each one
    // keeps neighbours from joining.
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += "w" + std::to_string(10000 + i) + " ";
    return text;
}

TEST(CollectWords, StopsAtTheLimitWithTheNote)
{
    WordCollector collector;
    // These are w10000 to w13998, one word short of the limit.
    EXPECT_FALSE(collector.collect(numberedWords(0, 3999)));
    EXPECT_FALSE(collector.full());
    // The first of these five, w13999, fills the last place. The other four must not be added,
    // which the size and the last word confirm below.
    EXPECT_TRUE(collector.collect(numberedWords(3999, 5))) << "the 4000th word brings the note";
    EXPECT_TRUE(collector.full());
    EXPECT_EQ(collector.words().size(), WordCollector::wordLimit);
    EXPECT_EQ(collector.words().back(), "w13999");
    EXPECT_TRUE(collector.collect("more words")) << "every later text ends at once with the note";
    EXPECT_FALSE(collector.collect("   ")) << "a blank text is not looked at";
}

// The text ends exactly on the 4000th word, so the note has to come from reaching the limit and
// not from meeting a further word.
TEST(CollectWords, LimitReachedByTheLastWordOfATextStillShowsTheNote)
{
    WordCollector collector;
    EXPECT_TRUE(collector.collect(numberedWords(0, 4000)));
}

struct ScanCase
{
    const char *name;
    std::array<std::string, SearchableTexts::sectionCount> sections;
    std::array<std::int16_t, 2> itemCounts;
    bool limitMessage;
    Words firstWords;
    std::string lastWord;
};

class ScanDocument : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(ScanDocument, ReadsSectionsThenTheCountedItemNotes)
{
    // Each note is one word that tells its place: the list letter and then the item letter, so
    // "noteba" is the first item of the second list.
    ProjectRecord record;
    for (int list = 0; list < 2; ++list)
        for (int item = 0; item < ProjectRecord::itemsPerList; ++item)
            record.itemtext[list][item] =
                "note" + std::string(1, char('a' + list)) + std::string(1, char('a' + item));
    // A name that got scanned would put this word among the expected first words and fail the
    // comparison.
    record.itemname[0][0] = "onlyinname";
    record.itemcount = GetParam().itemCounts;
    const SearchableTexts texts(GetParam().sections, record);

    WordCollector collector;
    // Leaves words such as "left" and "over" in the collector. The scan must drop them, or they
    // would stand ahead of the document's own words.
    collector.collect("left over from last time");
    EXPECT_EQ(collector.scan(texts), GetParam().limitMessage);
    const Words &words = collector.words();
    // Guards the range built next, which would run past the end if fewer words were found than
    // expected.
    ASSERT_GE(words.size(), GetParam().firstWords.size());
    EXPECT_EQ(Words(words.begin(), words.begin() + GetParam().firstWords.size()), GetParam().firstWords);
    EXPECT_EQ(words.back(), GetParam().lastWord);
}

// A count of -1 reads no notes from the first list, and 999 stops at the twentieth item, "notebt",
// instead of running beyond the list. In the limit case the second section supplies words 3001 to
// 4500, so the 4000th, w13999, falls inside it and neither "later" nor a note is added.
INSTANTIATE_TEST_SUITE_P(Documents, ScanDocument,
                         ::testing::ValuesIn(std::vector<ScanCase>{
                             {"AllTextsInOrder",
                              {"idea", "plus", "", "", "", "things"},
                              {2, 1},
                              false,
                              {"idea", "plus", "things", "noteaa", "noteab", "noteba"},
                              "noteba"},
                             {"HostileCounts", {"idea"}, {-1, 999}, false, {"idea", "noteba"}, "notebt"},
                             {"StopsAfterTheTextThatReachedTheLimit",
                              {numberedWords(0, 3000), numberedWords(3000, 1500), "later"},
                              {20, 20},
                              true,
                              {"w10000"},
                              "w13999"},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

// Many repeats, mixed case, and long words that share their first 15 characters.
std::vector<std::string> generatedTexts(int count, int wordsPerText)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    // The lengths reach below the four-character minimum and above the 15-character cut.
    std::uniform_int_distribution<int> length(1, 22);
    std::uniform_int_distribution<int> character(0, 35);
    const std::string separators[] = {" ", ", ", "\r\n", "-", "'", ". \xE9"};
    std::uniform_int_distribution<int> separator(0, 5);
    std::vector<std::string> texts(count);
    for (std::string &text : texts) {
        for (int word = 0; word < wordsPerText; ++word) {
            const int n = length(random);
            for (int k = 0; k < n; ++k) {
                // Few choices in the first places so that words repeat.
                const int code = k < 3 ? character(random) % 3 : character(random);
                // Codes 0 to 25 are letters and 26 to 35 are digits, so 28 gives '2'. Every fourth
                // position starting from the first is upper case where it is a letter: code 2
                // gives 'C' at k = 0 but 'c' at k = 1.
                const char c = code < 26 ? char((k % 4 == 0 ? 'A' : 'a') + code) : char('0' + code - 26);
                text += c;
            }
            text += separators[separator(random)];
        }
    }
    return texts;
}

TEST(CollectWords, HashedDuplicateTestGivesTheLinearResult)
{
    // With 50 words a text, the 12 texts hold at most 600 words and cannot reach the limit; with
    // 2000 they hold 24000, enough to reach it despite repeats.
    for (const int wordsPerText : {50, 2000}) {
        const std::vector<std::string> texts = generatedTexts(12, wordsPerText);
        WordCollector linear(WordCollector::DuplicateTest::Linear);
        WordCollector hashed(WordCollector::DuplicateTest::Hashed);
        for (const std::string &text : texts)
            EXPECT_EQ(linear.collect(text), hashed.collect(text));
        EXPECT_EQ(linear.words(), hashed.words());
        EXPECT_EQ(linear.full(), wordsPerText == 2000) << "both below and at the limit";
    }
}

TEST(CollectWords, ASecondScanStartsAfresh)
{
    // Every word of the first document must be new again in the second, however the first ended.
    for (const int wordsPerText : {50, 2000}) {
        const std::vector<std::string> texts = generatedTexts(6, wordsPerText);
        using Sections = std::array<std::string, SearchableTexts::sectionCount>;
        const Sections first = {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]};
        // Reuses texts of the first document, so entries left in the hash table would make their
        // words look like duplicates and go missing.
        const Sections second = {texts[5], "", "", "", "", texts[0]};
        const ProjectRecord record;
        WordCollector hashed(WordCollector::DuplicateTest::Hashed);
        hashed.scan(SearchableTexts(first, record));
        hashed.scan(SearchableTexts(second, record));
        WordCollector fresh(WordCollector::DuplicateTest::Hashed);
        fresh.scan(SearchableTexts(second, record));
        EXPECT_EQ(hashed.words(), fresh.words());
    }
}

} // namespace
