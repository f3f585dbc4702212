/*
 * Pins the wording of the generated news story. Most tests start from newDocument(), change a few
 * inputs, and pass them to the local compose(), which runs StoryText::compose with scripted draws
 * and fails if the number of draws differs from the script. They then compare parts of the
 * returned page, often just the start or end of a paragraph, so that one rule is tested at a time.
 * A few helpers of StoryText, for short names, capitals and line joining, are called directly.
 * Draws are taken in the order opening, follow-up, any extra choice, sidebar.
 */
#include "core/story/StoryText.h"
#include "core/document/FieldText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hands out the test's numbers in order; running dry is a fault of the test, reported once, and
// then cycles through all four choices so a redraw loop still ends.
class ScriptedDraws
{
public:
    explicit ScriptedDraws(std::vector<double> numbers) : m_numbers(std::move(numbers)) {}

    // The returned function keeps a pointer to this object, so the object must stay alive and in
    // place for as long as the story may draw.
    StoryText::RandomDraw source()
    {
        return [this] {
            if (m_next < m_numbers.size())
                return m_numbers[m_next++];
            // The first extra draw finds m_next equal to the size and reports; later ones find it
            // larger and stay quiet. With three scripted numbers the first extra draw moves m_next
            // to 4 and returns 0, then come 0.25, 0.5 and 0.75.
            if (m_next++ == m_numbers.size())
                ADD_FAILURE() << "the story drew more numbers than the test scripted";
            return double(m_next % 4) / 4;
        };
    }
    // False when numbers are left over and also when too many were drawn, because m_next then
    // stands beyond the size.
    bool allUsed() const { return m_next == m_numbers.size(); }

private:
    std::vector<double> m_numbers;
    std::size_t m_next = 0;
};

// The values a new document shows.
StoryInputs newDocument()
{
    StoryInputs in;
    in.rating = 100;
    // The sentence prints this text, while the number in rating picks the bands. A test that
    // changes rating alone therefore still reads 100% in the paragraph.
    in.ratingText = "100";
    in.overallText = " 100";
    in.company = "Corvane";
    // The headline takes its name from this copy; the owner named in the sentences and captions is
    // taken from byline below. Tests that need both to agree must set both.
    in.bylineCopy = "The Project VP";
    in.byline = "by The Project VP";
    in.title = "Tallowby";
    // The & marks are dropped when a name reaches the story, so P&laces is printed as Places.
    in.sectionNames = {"&Plus", "&Minus", "&Background", "P&laces", "&Things"};
    in.peopleListName = "Pe&ople";
    in.todoListName = "To &Do";
    return in;
}

// Opening and follow-up choice 0, the first sidebar headline.
StoryPage compose(const StoryInputs &in, std::vector<double> numbers = {0, 0, 0})
{
    // The scripted object is a local that outlives the call using its source, and its use is
    // checked only after the page is finished.
    ScriptedDraws draws(std::move(numbers));
    StoryPage page = StoryText::compose(in, draws.source());
    EXPECT_TRUE(draws.allUsed()) << "the story drew fewer numbers than the test scripted";
    return page;
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

bool endsWith(const std::string &text, const std::string &ending)
{
    // The size test must come first: with a text shorter than the ending, the unsigned subtraction
    // would wrap round and compare would throw.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

TEST(StoryText, NewDocumentPageInFull)
{
    const StoryPage page = compose(newDocument());
    EXPECT_EQ(page.masthead, " CORVANE PRESS");
    EXPECT_EQ(page.headline, "    THE PROJECT VP'S \"TALLOWBY\"  IS A MONSTOR HIT");
    EXPECT_TRUE(page.headlineLargeFont);
    EXPECT_EQ(
        page.paragraph1,
        "    The Project VP's  new project was presented to the press and stockholders today. "
        "Everyone was amazed at what a great job was done. And The Project VP is now Chair of the Board. "
        "Good work! The great performance (100%) of Tallowby came as no surprise as the overall confidence "
        "in the project was 100%. ");
    // With no lists, graph or message, paragraph 2 is a line break, five blanks of indent and the
    // single blank that stands in for the graph sentence.
    EXPECT_EQ(page.paragraph2, "\r\n      ");
    EXPECT_FALSE(page.frameShown);
    EXPECT_EQ(page.sidebar, "Mara and Mira Have Blowout ~~~~~~~~~~~~~~~~~");
    EXPECT_EQ(page.owner, "The Project VP");
    EXPECT_EQ(page.captionFirstLine, StoryText::headquartersCaption);
    EXPECT_EQ(page.captionSecondLine, "- Where The Project VP is chair of the board");
    // The first two values are the opening and follow-up choices of this story; passed into the
    // next story's inputs, they keep it from choosing the same ones.
    EXPECT_EQ(page.newsValues, (std::array<std::int16_t, 3>{0, 0, 6}));
    EXPECT_EQ(StoryText::article(page), page.masthead + "\r\n\r\n" + page.headline + "\r\n\r\n" +
                                            page.paragraph1 + "\r\n\r\n" + page.paragraph2);
}

struct RatingCase
{
    int rating;
    std::string verdict;
    std::string adjective;
    StoryPicture picture;
    std::string where;
    std::string captionWord;
};

class StoryRating : public ::testing::TestWithParam<RatingCase>
{
};

// The parts do not change at the same ratings. The verdict steps at 90, 80 and 70, but the
// adjective drops from mediocre to poor between 73 and 72, so a rating of 72 reads SO SO in the
// headline and poor in the paragraph. The picture, the caption and its verb change at 90 and 70.
TEST_P(StoryRating, VerdictAdjectivePictureAndCaption)
{
    const RatingCase &c = GetParam();
    StoryInputs in = newDocument();
    in.rating = c.rating;
    const StoryPage page = compose(in);
    EXPECT_TRUE(endsWith(page.headline, "\"  " + c.verdict)) << page.headline;
    EXPECT_TRUE(contains(page.paragraph1, " The " + c.adjective + " performance (100%) of Tallowby "));
    EXPECT_EQ(page.picture, c.picture);
    EXPECT_EQ(page.captionSecondLine, "- Where The Project VP " + c.where);
    EXPECT_EQ(page.captionFirstLine, std::string(60, ' ') + c.captionWord);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, StoryRating,
    ::testing::ValuesIn(std::vector<RatingCase>{
        {90, "IS A MONSTOR HIT", "great", StoryPicture::ColourfulBuilding, "is chair of the board",
         "Headquarters"},
        {89, "IS PRETTY GOOD", "good", StoryPicture::GreyBuilding, "works", "Headquarters"},
        {80, "IS PRETTY GOOD", "good", StoryPicture::GreyBuilding, "works", "Headquarters"},
        {79, "IS SO SO JOB", "mediocre", StoryPicture::GreyBuilding, "works", "Headquarters"},
        {73, "IS SO SO JOB", "mediocre", StoryPicture::GreyBuilding, "works", "Headquarters"},
        {72, "IS SO SO JOB", "poor", StoryPicture::GreyBuilding, "works", "Headquarters"},
        {70, "IS SO SO JOB", "poor", StoryPicture::GreyBuilding, "works", "Headquarters"},
        {69, "IS A BOMB", "poor", StoryPicture::FallingChart, "used to work", "Profits"},
        {0, "IS A BOMB", "poor", StoryPicture::FallingChart, "used to work", "Profits"},
    }),
    [](const auto &test) { return "rating" + std::to_string(test.param.rating); });

TEST(StoryText, MastheadGetsPressOnlyWhenShort)
{
    StoryInputs in = newDocument();
    // 24 characters, the longest company name that still gets PRESS; the next one, at 25, stands
    // alone.
    in.company = std::string(23, 'a') + "z";
    EXPECT_EQ(compose(in).masthead, " " + std::string(23, 'A') + "Z PRESS");
    in.company = std::string(25, 'b');
    EXPECT_EQ(compose(in).masthead, " " + std::string(25, 'B'));
    // Cut to 31 characters first, and a blank at the cut goes.
    in.company = std::string(30, 'c') + " and more   ";
    EXPECT_EQ(compose(in).masthead, " " + std::string(30, 'C'));
    // A blank name is trimmed to nothing, which leaves the leading blank followed by the blank
    // before PRESS.
    in.company = "  ";
    EXPECT_EQ(compose(in).masthead, "  PRESS");
}

TEST(StoryText, HeadlineNameTitleAndFontRule)
{
    StoryInputs in = newDocument();
    // 20 letters, of which the headline keeps the first 15, A to O. The title loses its trailing
    // blank before it goes between the quotes.
    in.bylineCopy = "abcdefghijklmnopqrst";
    in.title = "Plan ";
    StoryPage page = compose(in);
    EXPECT_EQ(page.headline, "    ABCDEFGHIJKLMNO'S \"PLAN\"  IS A MONSTOR HIT");
    // The headline names the byline copy as it stood; every later sentence names the owner.
    EXPECT_TRUE(contains(page.paragraph1, "The Project VP is now Chair"));

    // 55 characters: still the larger font.
    in.bylineCopy = std::string(15, 'n');
    // The headline is 4 blanks, 15 letters, 'S and a blank, 13 letters within two quotes, 2 blanks
    // and the 16 characters of the verdict: 55. One more letter in the title makes 56 and the
    // larger font is lost.
    in.title = std::string(13, 't');
    EXPECT_TRUE(compose(in).headlineLargeFont);
    in.title = std::string(14, 't');
    EXPECT_FALSE(compose(in).headlineLargeFont);
}

TEST(StoryText, OwnerComesFromTheByline)
{
    StoryInputs in = newDocument();
    // The leading "by " and the trailing blanks are taken off to get the owner.
    in.byline = "by Ann Lee   ";
    in.bylineCopy = "by Ann Lee";
    StoryPage page = compose(in);
    EXPECT_EQ(page.owner, "Ann Lee");
    EXPECT_TRUE(contains(page.paragraph1, "    Ann Lee's  new project"));
    // With nothing after "by " the owner is empty, and the sentences are still built around the
    // gap rather than left out.
    in.byline = "by ";
    page = compose(in);
    EXPECT_EQ(page.owner, "");
    EXPECT_TRUE(contains(page.paragraph1, "    's  new project"));
    EXPECT_EQ(page.captionSecondLine, "- Where  is chair of the board");
}

struct SurpriseCase
{
    int rating;
    std::string overall;
    bool surprising;
};

class StorySurprise : public ::testing::TestWithParam<SurpriseCase>
{
};

// The gap counts in both directions and is not rounded: 95 against 77 is 18 and no surprise, 50
// against 68.5 is 18.5 and is one. The overall value is read from the front of its text, so " 12
// points" counts as 12, while " none" and an empty text count as 0.
TEST_P(StorySurprise, MoreThanEighteenApartIsSurprising)
{
    StoryInputs in = newDocument();
    in.rating = GetParam().rating;
    in.ratingText = std::to_string(GetParam().rating);
    in.overallText = GetParam().overall;
    const StoryPage page = compose(in);
    EXPECT_EQ(page.surprising, GetParam().surprising);
    const std::string verdict = GetParam().surprising
                                    ? " was surprising as the overall confidence in the project was "
                                    : " came as no surprise as the overall confidence in the project was ";
    // The overall confidence is printed as its trimmed text, not as the number read from it, so "
    // 12 points" appears as 12 points%.
    EXPECT_TRUE(contains(page.paragraph1, "(" + in.ratingText + "%) of Tallowby" + verdict +
                                              FieldText::trimBlanks(GetParam().overall) + "%. "))
        << page.paragraph1;
}

INSTANTIATE_TEST_SUITE_P(Gaps, StorySurprise,
                         ::testing::ValuesIn(std::vector<SurpriseCase>{
                             {95, " 76", true},
                             {95, " 77", false},
                             {60, " 78", false},
                             {60, " 79", true},
                             {50, "68", false},
                             {50, "68.5", true},
                             {30, " 12 points", false},
                             {30, " none", true},
                             {10, "", false},
                         }),
                         [](const auto &test) { return "case" + std::to_string(test.index); });

struct QuoteCase
{
    const char *name;
    std::string ideaText;
    std::string quoted; // between the Main Idea's double quotes; empty for no quote at all
    bool fullStopAdded;
};

class StoryQuote : public ::testing::TestWithParam<QuoteCase>
{
};

// A full stop at position 11 or 30, counted from 1, ends the quote and is itself dropped, while
// one at position 10 or 4 is too early to cut there. A full stop is added after the closing quote
// unless the quoted text already ends in one, as "Yes." does.
TEST_P(StoryQuote, IdeaTextQuoted)
{
    StoryInputs in = newDocument();
    in.texts[0] = GetParam().ideaText;
    const std::string paragraph = compose(in).paragraph1;
    const std::string today =
        "\r\n     Today, The Project VP, who was in charge of the project, described it for us.";
    // A text that is empty or only blanks brings no quote and no "Today" lead-in either, so the
    // paragraph ends with the confidence sentence and its trailing blank.
    if (GetParam().quoted.empty()) {
        EXPECT_TRUE(endsWith(paragraph, "in the project was 100%. ")) << paragraph;
        return;
    }
    EXPECT_TRUE(endsWith(paragraph, "100%. " + today + " Regarding the Main Idea,  \"" + GetParam().quoted +
                                        "\"" + (GetParam().fullStopAdded ? "." : "")))
        << paragraph;
}

// 60 + 1 + 39 is 100 characters, the length limit of a quote. The case that adds 20 more has no
// full stop, so the limit alone must cut it.
const std::string hundredLetters = std::string(60, 'x') + " " + std::string(39, 'y');

INSTANTIATE_TEST_SUITE_P(
    Rules, StoryQuote,
    ::testing::ValuesIn(std::vector<QuoteCase>{
        {"StopAt30", std::string(29, 'a') + ". Then more.", std::string(29, 'a'), true},
        {"StopAt11", "abcdefghij. rest", "abcdefghij", true},
        {"StopAt10KeepsAll", "abcdefghi. rest", "abcdefghi. rest", true},
        {"StopAt4KeepsAll", "Yes. We can do it.", "Yes. We can do it.", false},
        {"StopAt4EndingThere", "Yes.", "Yes.", false},
        {"HundredTwentyWithoutStop", hundredLetters + std::string(20, 'z'), hundredLetters, true},
        {"LineBreakBecomesBlank", "first line\r\nsecond line", "first line second line", true},
        {"BlanksTrimmed", "   padded   ", "padded", true},
        {"StopBeyondHundredIgnored", "  " + std::string(98, 'q') + "...", std::string(98, 'q'), true},
        {"OnlyBlanks", "     ", "", false},
        {"Empty", "", "", false},
    }),
    [](const auto &test) { return std::string(test.param.name); });

TEST(StoryText, QuotesFollowTheSectionsWithTheirNames)
{
    StoryInputs in = newDocument();
    // Six texts go with five section names, because the first text is the Main Idea, which has a
    // fixed name. Index 1 therefore belongs to Plus and index 3 to Background; the empty and blank
    // ones are skipped together with their phrases.
    in.texts = {"", "cheap", "   ", "old\r\n", "Oslo", "a saw"};
    // Both the blanks after P&laces and the blank left once the last & is gone must disappear, or
    // they would show before the commas.
    in.sectionNames = {"&Plus", "&Minus", "&Background", "P&laces  ", "&Things &"};
    const std::string paragraph = compose(in).paragraph1;
    EXPECT_TRUE(endsWith(paragraph,
                         "100%. \r\n     Today, The Project VP, who was in charge of the project, "
                         "described it for us. On Plus, \"cheap\". Considering Background, \"old \"."
                         " On the subject of Places, \"Oslo\". Finally, on Things, \"a saw\"."))
        << paragraph;
}

struct ShortNameCase
{
    std::string yourname;
    std::string shown;
};

class StoryShortName : public ::testing::TestWithParam<ShortNameCase>
{
};

TEST_P(StoryShortName, LongNamesAreCut)
{
    // Trailing blanks go first, and up to 15 characters the name stays whole. A longer name ends
    // at its first blank if that is at position 4 to 11; otherwise it is cut to 10 characters. So
    // a blank at 3 gives "Jo Abcdefg" and a blank at 4 gives "Ann".
    EXPECT_EQ(StoryText::shortOwnerName(GetParam().yourname), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Names, StoryShortName,
                         ::testing::ValuesIn(std::vector<ShortNameCase>{
                             {"Al Bertramsonnen", "Al Bertram"},     // 16, first blank at 3
                             {"Jo Abcdefghijklmn", "Jo Abcdefg"},    // 17, first blank at 3
                             {"Ann Bcdefghijklmn", "Ann"},           // first blank at 4
                             {"Annabel Cdefghijk", "Annabel"},       // at 8
                             {"Annabelle Defghij", "Annabelle"},     // at 10
                             {"Annabellea Efghij", "Annabellea"},    // at 11
                             {"Annabelleab Fghij", "Annabellea"},    // at 12
                             {"Abcdefghijklmnopq", "Abcdefghij"},    // no blank
                             {"Fifteen Letters", "Fifteen Letters"}, // 15: whole
                             {"Fifteen Letters      ", "Fifteen Letters"},
                             {"   ", ""},
                         }),
                         [](const auto &test) { return "case" + std::to_string(test.index); });

struct BankCase
{
    int rating;
    std::vector<double> draws; // opening, follow-up, then any further one; the sidebar draw follows
    std::string sentences;
};

class StoryBank : public ::testing::TestWithParam<BankCase>
{
};

// A draw times 4, cut to a whole number, is the choice: 0.3 gives 1.2 and so choice 1, 0.99 gives
// 3. The rating picks one of three sets of sentences, with borders at 90 and 70. In the middle
// set, follow-up choice 1 takes one more draw to pick who passed the project over.
TEST_P(StoryBank, OpeningAndFollowUpByBandAndChoice)
{
    StoryInputs in = newDocument();
    in.rating = GetParam().rating;
    in.byline = "by Ann";
    in.company = "Acme  ";
    std::vector<double> draws = GetParam().draws;
    // The sidebar draws last, so its number must follow the optional extra one: {0.25, 0.25, 0.4}
    // becomes {0.25, 0.25, 0.4, 0}.
    draws.push_back(0);
    const std::string paragraph = compose(in, draws).paragraph1;
    EXPECT_TRUE(contains(paragraph, "stockholders today. " + GetParam().sentences + " The ")) << paragraph;
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, StoryBank,
    ::testing::ValuesIn(std::vector<BankCase>{
        {90,
         {0.0, 0.0},
         "Everyone was amazed at what a great job was done. And Ann is now Chair of the Board. Good work!"},
        {95,
         {0.3, 0.3},
         "It came as no surprise that Ann pulled another rabbit out of the hat. A celebration bash is "
         "planned."},
        {99,
         {0.5, 0.5},
         "We know the hard work that went into this fabulous project. There will certainly be bonuses $$$ at "
         "the "
         "end of the year."},
        {100,
         {0.75, 0.99},
         "People are lining up in droves to view the results. Now Ann will get the corner window office."},
        {89, {0.2, 0.2}, " Not bad for a first try! Now Ann will be staying on at Acme."},
        {70,
         {0.25, 0.25, 0.4},
         " With a little more work, it can be great! Mr. Altweatherby of Industry Consultants, Inc. passed "
         "over the "
         "prospects, however."},
        {75,
         {0.25, 0.25, 0.5},
         " With a little more work, it can be great! Mz. Conundrom of Foregone Conclusion Assessors declined "
         "the "
         "offering, though."},
        {80,
         {0.6, 0.6},
         " People in the industry are taking interest finally. At least people know they have a "
         "competent leader."},
        {85,
         {0.9, 0.9},
         " Too bad the competitor had a slightly better product. There's always room for imrprovement!"},
        {69, {0.1, 0.1}, "Not many people expected it to be this terrible a job. Many people were fired."},
        {50,
         {0.4, 0.4},
         "A definite down side for the company. Too bad. We were sorry to see Ann leave the company."},
        {20, {0.7, 0.7}, "People are cleaning out their desks. Better luck next time to everybody involved."},
        {0, {0.8, 0.8}, " What can we say? Stock at Acme fell 20 points, today."},
    }),
    [](const auto &test) { return "case" + std::to_string(test.index); });

TEST(StoryText, ChoicesNeverRepeatFromOneStoryToTheNext)
{
    struct Story
    {
        std::vector<double> draws;
        int opening, followUp;
        std::string sentences;
    };
    // A repeated draw is rejected and drawn again; the very first story may take any choice.
    const std::vector<Story> stories = {
        {{0.9, 0.9, 0},
         3,
         3,
         "People are lining up in droves to view the results. Now The Project VP will get the corner window "
         "office."},
        {{0.8, 0.1, 0.99, 0.5, 0},
         0,
         2,
         "Everyone was amazed at what a great job was done. There will certainly be bonuses $$$"},
        {{0.2, 0.0, 0.3, 0.6, 0.25, 0},
         1,
         1,
         "It came as no surprise that The Project VP pulled another rabbit out of the hat. A celebration "
         "bash"},
    };
    // The second story must avoid 3 and 3: 0.8 is choice 3 and rejected, 0.1 gives 0; then 0.99 is
    // rejected and 0.5 gives 2. The third must avoid 0 and 2, so 0.2 and 0.0 are both rejected
    // before 0.3 gives 1, and 0.6 before 0.25 gives 1. The final 0 in each list is the sidebar's.
    StoryInputs in = newDocument();
    for (const Story &story : stories) {
        const StoryPage page = compose(in, story.draws);
        // The casts are needed because braces do not accept an int variable narrowed to 16 bits.
        EXPECT_EQ(page.newsValues, (std::array<std::int16_t, 3>{std::int16_t(story.opening),
                                                                std::int16_t(story.followUp), 6}));
        EXPECT_TRUE(contains(page.paragraph1, "today. " + story.sentences)) << page.paragraph1;
        // Hands this story's choices to the next one; without it the later stories would have
        // nothing to reject and would leave scripted numbers unused.
        in.newsValues = page.newsValues;
    }
}

TEST(StoryText, SidebarHeadlineDraw)
{
    const std::vector<std::string> headlines = {
        "Mara and Mira Have Blowout ~~~~~~~~~~~~~~~~~",
        "Scientists Make Gold from Dirt ~~~~~~~~~~~~~~",
        "Dario Quenfeld Leaves Pittsburgh ~~~~~~~~~~~~~",
        "Shrinks Discover Miracle Cure In Closet~~~~~~~~~~~",
        "Software Magnate Has Free Party  ~~~~~~~~~~~",
        "Legislature Takes Pay Cut! ~~~~~~~~~~~~~~~~",
        "Alien Tells of Record Breaking Temperatures on Mars   ~~~~~~~" + std::string(37, ' '),
    };
    // Aims at the middle of each seventh, away from rounding at the borders: k = 2 draws about
    // 0.357, which times 7 is 2.5 and picks index 2.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(compose(newDocument(), {0, 0, (k + 0.5) / 7}).sidebar, headlines[k]) << k + 1;
}

std::array<std::string, 20> names(int count, const std::string &stem = "item ")
{
    // Holds 20 names, so count must not exceed 20; entries beyond count stay empty. The blanks put
    // around each name and the lower-case stem let the tests see that the story trims and
    // capitalises.
    std::array<std::string, 20> result;
    for (int i = 0; i < count; ++i)
        result[i] = "  " + stem + std::to_string(i + 1) + "  ";
    return result;
}

std::string paragraph2(const StoryInputs &in)
{
    return compose(in).paragraph2;
}

TEST(StoryText, PeopleSentence)
{
    StoryInputs in = newDocument();
    in.company = "Acme   ";
    in.itemCounts = {1, 0};
    in.itemNames[0] = names(1, "ann lee-smith");
    // The two blanks at the end are the one closing the People sentence and the one left by the
    // absent graph sentence. The 1 comes from names(), which adds a number straight after the
    // stem.
    EXPECT_EQ(paragraph2(in), "\r\n     The Acme people present were Ann Lee-Smith1.  ");
    in.itemCounts = {3, 0};
    in.itemNames[0] = {"ann", "bo", "cy"};
    EXPECT_EQ(paragraph2(in), "\r\n     The Acme people present were Ann, Bo and Cy.  ");
    // A list that is no longer called People gets another sentence, built round its new name
    // without the &.
    in.peopleListName = "&Guests";
    EXPECT_EQ(paragraph2(in), "\r\n     The Acme Guests list presented was Ann, Bo and Cy.  ");
}

struct TodoCase
{
    const char *name;
    int people, todo, rating;
    std::string listName;
    std::string sentence;
};

class StoryTodo : public ::testing::TestWithParam<TodoCase>
{
};

TEST_P(StoryTodo, SentenceAndItsItems)
{
    const TodoCase &c = GetParam();
    StoryInputs in = newDocument();
    in.rating = c.rating;
    in.itemCounts = {c.people, c.todo};
    // Both lists are filled to 20 names, so the counts alone decide how many items are mentioned.
    in.itemNames = {names(20, "p"), names(20)};
    in.todoListName = c.listName;
    in.peopleListName = "X"; // keeps the People sentence short
    const std::string paragraph = compose(in, {0, 0, 0}).paragraph2;
    // The To Do sentence starts after the first full stop and blank, which end the People
    // sentence. Without people it starts at index 7, after the line break's two characters and
    // five blanks.
    const std::size_t todo = c.people > 0 ? paragraph.find(". ") + 2 : 7;
    EXPECT_EQ(paragraph.substr(todo), c.sentence + "  ") << paragraph; // the graph sentence's blank
}

// At most five items are named. The partial wording needs at least 10 entries in both lists, as 9
// and 12 show, and joins the fifth item with "and"; in the plain wording the "and" appears only if
// the list ends within those five, so seven items end in a comma and Item 5. Ratings from 85 read
// very well, 75 to 84 adequately and 74 very poorly, but a renamed list mentions no grade.
INSTANTIATE_TEST_SUITE_P(
    Lists, StoryTodo,
    ::testing::ValuesIn(std::vector<TodoCase>{
        {"Partial12And12", 12, 12, 95, "To &Do",
         "Some of the project areas covered very well included Item 1, Item 2, Item 3, Item 4 and Item 5."},
        {"Partial10And10", 10, 10, 95, "To &Do",
         "Some of the project areas covered very well included Item 1, Item 2, Item 3, Item 4 and Item 5."},
        {"NotPartial9And12", 9, 12, 95, "To &Do",
         "Project areas covered very well included Item 1, Item 2, Item 3, Item 4, Item 5."},
        {"SevenItems", 0, 7, 95, "To &Do",
         "Project areas covered very well included Item 1, Item 2, Item 3, Item 4, Item 5."},
        {"FiveItems", 0, 5, 95, "To &Do",
         "Project areas covered very well included Item 1, Item 2, Item 3, Item 4 and Item 5."},
        {"TwoItemsAt85", 0, 2, 85, "To &Do", "Project areas covered very well included Item 1 and Item 2."},
        {"Adequately", 0, 1, 84, "To &Do", "Project areas covered adequately included Item 1."},
        {"Adequately75", 0, 1, 75, "To &Do", "Project areas covered adequately included Item 1."},
        {"Poorly", 0, 1, 74, "To &Do", "Project areas covered very poorly included Item 1."},
        {"RenamedPartial", 11, 15, 95, "&Tasks",
         "The Tasks list included (partial list) Item 1, Item 2, Item 3, Item 4 and Item 5."},
        {"RenamedWhole", 0, 3, 95, "&Tasks", "The Tasks presentation included Item 1, Item 2 and Item 3."},
        {"HostileCountsClamped", 25, 40, 95, "To &Do",
         "Some of the project areas covered very well included Item 1, Item 2, Item 3, Item 4 and Item 5."},
    }),
    [](const auto &test) { return std::string(test.param.name); });

TEST(StoryText, HostileItemCountsAreClamped)
{
    StoryInputs in = newDocument();
    // A negative count is treated as an empty list, although names are there to be printed.
    in.itemCounts = {-3, 0};
    in.itemNames[0] = names(20);
    EXPECT_EQ(paragraph2(in), "\r\n      ");
    // The name array ends at 20, so a count of 32767 has to be cut to 20 before it is used as a
    // limit.
    in.itemCounts = {32767, 0};
    EXPECT_TRUE(endsWith(paragraph2(in), ", Item 19 and Item 20.  "));
}

struct CapitalCase
{
    std::string text, capitalised;
};

class StoryCapitals : public ::testing::TestWithParam<CapitalCase>
{
};

// Only the character at the start of the text or after a blank or hyphen is raised; the others are
// left as typed, so BIG stays BIG. An apostrophe starts no new word, a digit has no capital, and
// the 8-bit letter 0xE9 becomes 0xC9.
TEST_P(StoryCapitals, InitialsAfterBlanksAndHyphens)
{
    EXPECT_EQ(StoryText::capitalInitials(GetParam().text), GetParam().capitalised);
}

INSTANTIATE_TEST_SUITE_P(Words, StoryCapitals,
                         ::testing::ValuesIn(std::vector<CapitalCase>{
                             {"new roof", "New Roof"},
                             {"part-time help", "Part-Time Help"},
                             {"mcDonald's BIG day", "McDonald's BIG Day"},
                             {"a  b", "A  B"},
                             {"x-", "X-"},
                             {"\xe9t\xe9 caf\xe9", "\xc9t\xe9 Caf\xe9"},
                             {"3rd floor", "3rd Floor"},
                             {"   ", "   "},
                             {"", ""},
                         }),
                         [](const auto &test) { return "case" + std::to_string(test.index); });

struct GraphCase
{
    const char *name;
    std::array<std::string, 3> legends;
    // Bar i belongs to legend i % 3, and one bar at 0 or below is enough to drop its legend. The
    // single 0 at index 5 removes legend 2, Profit; values of 0, 0 and -5 at indexes 0, 4 and 8
    // remove all three.
    std::array<int, 9> bars;
    std::string title;
    int rating;
    std::string sentence; // everything after the opening of paragraph 2
};

class StoryGraph : public ::testing::TestWithParam<GraphCase>
{
};

// Names are trimmed, and a missing first legend leaves two blanks after "showed". The title is
// trimmed, capitalised and put in front with a colon, but is dropped along with the sentence if no
// legend remains. Ratings of 80 and up read very convincing, 75 and 79 moderately persuasive, 74
// uninspiring.
TEST_P(StoryGraph, NamedColoursAndTheirJoins)
{
    const GraphCase &c = GetParam();
    StoryInputs in = newDocument();
    in.legendNames = c.legends;
    in.barValues = c.bars;
    in.graphTitle = c.title;
    in.rating = c.rating;
    const StoryPage page = compose(in, {0, 0, 0});
    EXPECT_EQ(page.paragraph2, "\r\n     " + c.sentence);
    // A sentence of one blank means that no graph is described, and then the frame must be hidden.
    EXPECT_EQ(page.frameShown, c.sentence.size() > 1);
}

// With no bar at 0 or below, the names alone decide which legends are mentioned.
const std::array<int, 9> allBars = {1, 2, 3, 4, 5, 6, 7, 8, 9};

INSTANTIATE_TEST_SUITE_P(
    Legends, StoryGraph,
    ::testing::ValuesIn(std::vector<GraphCase>{
        {"OnlyColour2",
         {"", "", " Profit "},
         allBars,
         "",
         95,
         " A very convincing graph of the project showed  Profit. "},
        {"Colours1And2",
         {"", "Cost", "Profit"},
         allBars,
         "",
         95,
         " A very convincing graph of the project showed  Cost and Profit. "},
        {"AllThree",
         {"Sales", "Cost", "Profit"},
         allBars,
         "  sales by year ",
         79,
         " Sales By Year: A moderately persuasive graph of the project showed Sales, Cost and Profit. "},
        {"Colours0And1",
         {"Sales", "Cost", "Profit"},
         {1, 1, 1, 1, 1, 0, 1, 1, 1},
         "",
         74,
         " An uninspiring graph of the project showed Sales and Cost. "},
        {"Colours0And2",
         {"Sales", "", "Profit"},
         allBars,
         "",
         80,
         " A very convincing graph of the project showed Sales and Profit. "},
        {"OnlyColour1",
         {"", "Cost", ""},
         allBars,
         "",
         75,
         " A moderately persuasive graph of the project showed  Cost. "},
        {"NoBarAboveZero", {"Sales", "Cost", "Profit"}, {0, 1, 1, 1, 0, 1, 1, 1, -5}, "Title", 95, " "},
        {"BlankNames", {"  ", "", " "}, allBars, "Title", 95, " "},
    }),
    [](const auto &test) { return std::string(test.param.name); });

TEST(StoryText, InterviewSentenceQuotesTheMessage)
{
    StoryInputs in = newDocument();
    // The message has no full stop of its own; one is added inside the closing quote. A message is
    // enough to show the frame, even with no graph.
    in.messageText = "We will win";
    StoryPage page = compose(in);
    EXPECT_EQ(page.paragraph2, "\r\n      When interviewed, The Project VP said \"We will win.\"");
    EXPECT_TRUE(page.frameShown);
}

TEST(StoryText, ParagraphTwoSentencesInOrder)
{
    StoryInputs in = newDocument();
    in.itemCounts = {1, 1};
    in.itemNames = {names(1, "ann"), names(1, "roof")};
    in.legendNames = {"Sales", "", ""};
    in.barValues = allBars;
    in.messageText = "Yes";
    // People come first, then To Do, graph and interview. The graph sentence brings its own
    // leading blank, which doubles the one after Roof1.
    EXPECT_EQ(paragraph2(in),
              "\r\n     The Corvane people present were Ann1. Project areas covered very well "
              "included Roof1.  A very convincing graph of the project showed Sales. When "
              "interviewed, The Project VP said \"Yes.\"");
}

TEST(StoryText, FlatteningTrimsThenJoinsLines)
{
    // Trimming comes before joining, so the line break after "two" is not at risk from the trim
    // and turns into a blank that stays at the end.
    EXPECT_EQ(StoryText::flattenLines("  one\r\ntwo\r\n  "), "one two ");
    // The line feed becomes the blank and the carriage return is dropped, which is why a pair of
    // them yields one blank and a lone carriage return none.
    EXPECT_EQ(StoryText::flattenLines("a\nb\rc"), "a bc");
    EXPECT_EQ(StoryText::flattenLines("   "), "");
}

} // namespace
