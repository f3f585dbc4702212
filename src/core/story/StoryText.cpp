/*
 * Writes a news story from StoryInputs: compose has a Composer fill one StoryPage, and article
 * joins the page's main parts into plain text. The rating picks the band of sentences, the
 * verdict, the picture and the caption, while random draws pick among the sentences and sidebars.
 * The order of steps matters: the owner must be known before the paragraphs that name him, and
 * each draw uses up the next random number, so moving one changes the story that a given sequence
 * gives.
 */
#include "core/story/StoryText.h"

#include "core/document/FieldText.h"
#include "core/search/EightBitCase.h"

#include <algorithm>
#include <cstdlib>

namespace StoryText {

const std::string headquartersCaption = std::string(60, ' ') + "Headquarters";
const std::string designSidebar =
    "Alien Tells of Record Breaking Temperatures on Mars   ~~~~~~~" + std::string(37, ' ');

namespace {

using FieldText::trimBlanks;
using FieldText::trimTrailingBlanks;

constexpr std::size_t mastheadCompanyLength = 31;
constexpr std::size_t shortMastheadLength = 25;
constexpr std::size_t headlineNameLength = 15;
constexpr std::size_t headlineTitleLength = 30;
constexpr std::size_t largeHeadlineLength = 55;
constexpr std::size_t ownerNameLength = 400;
constexpr std::size_t quoteLength = 100;
constexpr std::size_t lastKeptFullStop = 10; // a first full stop up to here stays in the quote
constexpr int surpriseGap = 18;
constexpr int partialListSize = 10; // both lists this long: the second shows a partial list
constexpr int shownTodoItems = 5;
constexpr int choices = 4;

enum class Band { High, Middle, Low };

// verdictFor and writeCaption also split at 70 and 90, so limits changed here must be changed
// there too, or the picture and the words drift apart.
Band bandOf(int rating)
{
    return rating >= 90 ? Band::High : rating >= 70 ? Band::Middle : Band::Low;
}

// Cutting off the fraction gives equal shares: a draw of 0.74 with a count of 4 is 2.96, so choice
// 2.
int drawBelow(const RandomDraw &draw, int count)
{
    // A source that strays outside [0, 1) still gives a valid choice.
    return std::clamp(static_cast<int>(draw() * count), 0, count - 1);
}

// The reader should not meet the same sentence in two stories running.
std::int16_t freshChoice(const RandomDraw &draw, std::int16_t previous)
{
    // Choices run from 0 to 3, so a previous value of 6 accepts the first draw. The source has to
    // vary: one stuck on the previous choice would keep the loop below running.
    int choice = drawBelow(draw, choices);
    while (choice == previous)
        choice = drawBelow(draw, choices);
    return static_cast<std::int16_t>(choice);
}

std::string left(const std::string &text, std::size_t count)
{
    return text.substr(0, count);
}

std::string afterPrefix(const std::string &text, std::size_t prefixLength, std::size_t count)
{
    // substr throws when its start is past the end, hence the test; a text no longer than the
    // prefix gives an empty string.
    return text.size() > prefixLength ? text.substr(prefixLength, count) : std::string();
}

bool endsWith(const std::string &text, const std::string &ending)
{
    // The size test comes first because the unsigned subtraction would wrap round for a text
    // shorter than the ending.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The leading number of a caption such as " 87"; none reads as 0.
double leadingNumber(const std::string &text)
{
    // For a text of blanks the search gives npos, which min turns into the size; the number is
    // then empty and strtod returns 0.
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    std::size_t end = start;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    bool point = false;
    for (; end < text.size(); ++end) {
        const bool digit = text[end] >= '0' && text[end] <= '9';
        // A second point ends the number, so "12.5.7" reads as 12.5.
        if (!digit && (text[end] != '.' || point))
            break;
        point = point || !digit;
    }
    // strtod gets only the characters accepted above, which keeps out the other forms it knows:
    // "1e5" reads as 1.
    return std::strtod(text.substr(start, end - start).c_str(), nullptr);
}

// Templates name the owner and the company; filled in one pass, so a name that happens to
// contain a marker is never filled again.
std::string fill(const char *pattern, const std::string &owner, const std::string &company)
{
    static const std::string ownerMarker = "{owner}";
    static const std::string companyMarker = "{company}";
    const std::string text = pattern;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, ownerMarker.size(), ownerMarker) == 0) {
            out += owner;
            i += ownerMarker.size();
        } else if (text.compare(i, companyMarker.size(), companyMarker) == 0) {
            out += company;
            i += companyMarker.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// One band's picture and sentences. A drawn choice indexes the arrays directly, so each needs a
// usable entry for every choice; a null follow-up tells followUp to draw one of the separate
// wordings instead.
struct BandWords
{
    StoryPicture picture;
    const char *openings[choices];
    const char *followUps[choices];
};

// The tables are static, so the returned reference stays valid after the call.
const BandWords &wordsFor(Band band)
{
    static const BandWords high{StoryPicture::ColourfulBuilding,
                                {"Everyone was amazed at what a great job was done.",
                                 "It came as no surprise that {owner} pulled another rabbit out of the hat.",
                                 "We know the hard work that went into this fabulous project.",
                                 "People are lining up in droves to view the results."},
                                {" And {owner} is now Chair of the Board. Good work!",
                                 " A celebration bash is planned.",
                                 " There will certainly be bonuses $$$ at the end of the year.",
                                 " Now {owner} will get the corner window office."}};
    // The second follow-up of this band has two wordings, drawn from middleSecondFollowUps.
    static const BandWords middle{StoryPicture::GreyBuilding,
                                  {" Not bad for a first try!", " With a little more work, it can be great!",
                                   " People in the industry are taking interest finally.",
                                   " Too bad the competitor had a slightly better product."},
                                  {" Now {owner} will be staying on at {company}.", nullptr,
                                   " At least people know they have a competent leader.",
                                   " There's always room for imrprovement!"}};
    static const BandWords low{
        StoryPicture::FallingChart,
        {"Not many people expected it to be this terrible a job.",
         "A definite down side for the company. Too bad.", "People are cleaning out their desks.",
         " What can we say?"},
        {" Many people were fired.", " We were sorry to see {owner} leave the company.",
         " Better luck next time to everybody involved.", " Stock at {company} fell 20 points, today."}};
    return band == Band::High ? high : band == Band::Middle ? middle : low;
}

// followUp draws below 2 for these, so its count must change along with the number of wordings.
const char *const middleSecondFollowUps[] = {
    " Mr. Altweatherby of Industry Consultants, Inc. passed over the prospects, however.",
    " Mz. Conundrom of Foregone Conclusion Assessors declined the offering, though."};

const char *verdictFor(int rating)
{
    return rating >= 90   ? "IS A MONSTOR HIT"
           : rating >= 80 ? "IS PRETTY GOOD"
           : rating >= 70 ? "IS SO SO JOB"
                          : "IS A BOMB";
}

// The lowest limit is above 72, not the band's 70: a rating of 72 gets middle-band sentences
// together with the word "poor".
const char *performanceAdjective(int rating)
{
    return rating >= 90 ? "great" : rating >= 80 ? "good" : rating > 72 ? "mediocre" : "poor";
}

// compose draws below 7: 0 to 5 index this table and 6 stands for designSidebar. A headline added
// here needs both numbers there raised.
const char *const sidebarHeadlines[] = {
    "Mara and Mira Have Blowout ~~~~~~~~~~~~~~~~~",   "Scientists Make Gold from Dirt ~~~~~~~~~~~~~~",
    "Dario Quenfeld Leaves Pittsburgh ~~~~~~~~~~~~~", "Shrinks Discover Miracle Cure In Closet~~~~~~~~~~~",
    "Software Magnate Has Free Party  ~~~~~~~~~~~",   "Legislature Takes Pay Cut! ~~~~~~~~~~~~~~~~",
};

// In the order of sections 2 to 6, so the index is the section number less 2.
const char *const quoteIntroductions[] = {" On ", " About ", " Considering ", " On the subject of ",
                                          " Finally, on "};

// The opening of a section text as the story quotes it; empty when there is nothing to quote.
std::string quotable(const std::string &text)
{
    // The cut comes before the trimming, so leading blanks use up part of the hundred characters.
    std::string quote = trimBlanks(left(text, quoteLength));
    const std::size_t fullStop = quote.find('.');
    // Only the first full stop is looked at. "We sell boats. Cheap" has it as character 14 and is
    // quoted as "We sell boats"; in "Dr. Lee builds boats. Cheap" it is character 3, so the whole
    // text stays, later stop included.
    if (fullStop != std::string::npos && fullStop + 1 > lastKeptFullStop)
        quote.resize(fullStop);
    return flattenLines(quote);
}

// One item list's names, "A, B and C" style against a limit that may lie beyond the last shown.
std::string itemSeries(const std::array<std::string, StoryInputs::itemsPerList> &names, int shown, int limit)
{
    std::string out;
    for (int item = 1; item <= shown; ++item) {
        // With three shown and a limit of 3 the result is "A, B and C. "; with five shown and a
        // limit of 8 it is "A, B, C, D, E. ", as the "and" would come later. The limit must not be
        // below shown, because names beyond it get no separator.
        if (item > 1 && item < limit)
            out += ", ";
        else if (item > 1 && item == limit)
            out += " and ";
        out += capitalInitials(trimBlanks(names[item - 1]));
    }
    return out + ". ";
}

// Builds a single page: the write methods share page, owner and counts, and add to the paragraphs
// in the order they are called. It holds references to the inputs and the draw, so both must
// outlive it, as they do in the compose function that makes one for a single call.
class Composer
{
public:
    Composer(const StoryInputs &inputs, const RandomDraw &randomDraw)
        : in(inputs), draw(randomDraw), company(trimTrailingBlanks(inputs.company))
    {
        // Clamped because the counts become loop limits over the name arrays, where a larger one
        // would read past the end.
        for (int list = 0; list < StoryInputs::listCount; ++list)
            counts[list] = std::clamp(inputs.itemCounts[list], 0, StoryInputs::itemsPerList);
    }

    StoryPage compose()
    {
        // Copied whole first because writeParagraph1 redraws just the first two; the third passes
        // through to the next story unchanged.
        page.newsValues = in.newsValues;
        writeMasthead();
        writeHeadline();
        // Drops the three characters of "by ", so "by Ann Lee" gives "Ann Lee". The paragraphs and
        // the caption below use this name, so it has to be set before them.
        page.owner = trimTrailingBlanks(afterPrefix(in.byline, 3, ownerNameLength));
        owner = page.owner;
        writeParagraph1();
        writeParagraph2();
        const int sidebar = drawBelow(draw, 7);
        page.sidebar = sidebar < 6 ? sidebarHeadlines[sidebar] : designSidebar;
        writeCaption();
        return page;
    }

private:
    void writeMasthead()
    {
        page.masthead = " " + trimTrailingBlanks(EightBitCase::upper(left(company, mastheadCompanyLength)));
        // The leading blank counts, so a company of up to 24 characters gets the extra word:
        // "Acme" becomes " ACME PRESS".
        if (page.masthead.size() <= shortMastheadLength)
            page.masthead += " PRESS";
    }

    void writeHeadline()
    {
        // The name comes from bylineCopy, not from owner, which is still empty at this point.
        page.headline = "    " + EightBitCase::upper(left(in.bylineCopy, headlineNameLength)) + "'S \"" +
                        trimTrailingBlanks(EightBitCase::upper(left(in.title, headlineTitleLength))) + "\" " +
                        " " + verdictFor(in.rating);
        // The four leading blanks count towards the limit, so 51 characters of visible headline is
        // the most that gets the large font.
        page.headlineLargeFont = trimTrailingBlanks(page.headline).size() <= largeHeadlineLength;
        page.picture = wordsFor(bandOf(in.rating)).picture;
    }

    void writeParagraph1()
    {
        std::string &text = page.paragraph1;
        text =
            "    " + owner + "'s " + " new project was presented to the press and stockholders today." + " ";
        const Band band = bandOf(in.rating);
        // Each choice is compared with the previous story's value in the same place, then kept in
        // the page for the next story to avoid.
        page.newsValues[0] = freshChoice(draw, in.newsValues[0]);
        page.newsValues[1] = freshChoice(draw, in.newsValues[1]);
        text += fill(wordsFor(band).openings[page.newsValues[0]], owner, company);
        text += followUp(band, page.newsValues[1]);
        writePerformance();
        writeQuotes();
    }

    std::string followUp(Band band, int choice)
    {
        const char *pattern = wordsFor(band).followUps[choice];
        // Only the middle band's choice 1 has no pattern. It takes one draw more than the others,
        // so the sidebar then comes from a later number in the sequence.
        if (!pattern)
            pattern = middleSecondFollowUps[drawBelow(draw, 2)];
        return fill(pattern, owner, company);
    }

    void writePerformance()
    {
        const double overall = leadingNumber(in.overallText);
        // Tested in both directions, since either value may be the higher. A rating of 90 against
        // 72 is exactly 18 apart and no surprise; against 71 it is one.
        page.surprising = in.rating - overall > surpriseGap || overall - in.rating > surpriseGap;
        page.paragraph1 +=
            std::string(" The ") + performanceAdjective(in.rating) + " performance (" +
            trimBlanks(in.ratingText) + "%)" + " of " + trimTrailingBlanks(in.title) +
            (page.surprising ? " was surprising as the overall confidence in the project was "
                             : " came as no surprise as the overall confidence in the project was ") +
            trimBlanks(in.overallText) + "%. ";
    }

    void writeQuotes()
    {
        // Introductions are tied to the section, not to the order of quotes, so a skipped empty
        // text does not shift the wording of those after it.
        std::array<std::string, 6> introductions;
        introductions[0] = " Regarding the Main Idea,  ";
        for (int section = 2; section <= 6; ++section)
            introductions[section - 1] =
                quoteIntroductions[section - 2] +
                trimTrailingBlanks(FieldText::removeAmpersands(in.sectionNames[section - 2])) + ", ";
        bool first = true;
        for (std::size_t i = 0; i < in.texts.size(); ++i) {
            const std::string quote = quotable(in.texts[i]);
            if (quote.empty())
                continue;
            // The lead-in waits for the first text that gives a quote; with nothing to quote it
            // never appears.
            if (first)
                page.paragraph1 +=
                    "\r\n     Today, " + owner + ", who was in charge of the project, described it for us.";
            first = false;
            page.paragraph1 += introductions[i] + "\"" + quote + "\"";
            // A quote usually lost its full stop in quotable, so one goes behind the closing mark.
            // A short text such as "Boats." keeps its own and would otherwise end in two.
            if (!endsWith(page.paragraph1, ".\""))
                page.paragraph1 += ".";
        }
    }

    void writeParagraph2()
    {
        page.paragraph2 = "\r\n     ";
        writePeople();
        writeTodo();
        writeGraph();
        if (!in.messageText.empty())
            addToParagraph2("When interviewed, " + owner + " said \"" + in.messageText + ".\"");
    }

    // The one place that sets frameShown, so a new sentence should be added through here. The
    // indent and writeGraph's blank go in directly, because without a sentence the frame must stay
    // hidden.
    void addToParagraph2(const std::string &sentence)
    {
        page.paragraph2 += sentence;
        page.frameShown = true;
    }

    void writePeople()
    {
        if (counts[0] < 1)
            return;
        const std::string name = FieldText::removeAmpersands(in.peopleListName);
        // The comparison follows the removal of ampersands, so a caption of "&People" still gets
        // the special wording; a renamed section appears under its own name.
        const std::string opening = name == "People" ? "The " + company + " people present were "
                                                     : "The " + company + " " + name + " list presented was ";
        addToParagraph2(opening + itemSeries(in.itemNames[0], counts[0], counts[0]));
    }

    void writeTodo()
    {
        if (counts[1] < 1)
            return;
        const std::string name = FieldText::removeAmpersands(in.todoListName);
        const bool partial = counts[0] >= partialListSize && counts[1] >= partialListSize;
        // Both lists need ten items to count as partial; the fifth name then closes the series
        // with "and". With 3 people and 12 tasks the limit is 12, so five names appear with commas
        // only.
        const int limit = partial ? shownTodoItems : counts[1];
        std::string opening;
        if (name == "To Do") {
            opening = std::string(partial ? "Some of the project" : "Project") + " areas covered " +
                      (in.rating >= 85   ? "very well included "
                       : in.rating >= 75 ? "adequately included "
                                         : "very poorly included ");
        } else {
            opening =
                "The " + name + (partial ? " list included (partial list) " : " presentation included ");
        }
        addToParagraph2(opening + itemSeries(in.itemNames[1], std::min(counts[1], shownTodoItems), limit));
    }

    void writeGraph()
    {
        // Added even when no graph sentence follows, so it also stands before the interview
        // sentence.
        page.paragraph2 += " ";
        std::array<bool, 3> named{};
        // A colour is named only if it has a legend and its three bars are above zero; the first
        // colour's bars are 0, 3 and 6.
        for (int colour = 0; colour < 3; ++colour)
            named[colour] = !trimBlanks(in.legendNames[colour]).empty() && in.barValues[colour] > 0 &&
                            in.barValues[colour + 3] > 0 && in.barValues[colour + 6] > 0;
        if (!named[0] && !named[1] && !named[2])
            return;
        std::string sentence;
        const std::string title = trimBlanks(in.graphTitle);
        if (!title.empty())
            sentence += capitalInitials(title) + ": ";
        sentence += in.rating >= 80   ? "A very convincing "
                    : in.rating >= 75 ? "A moderately persuasive "
                                      : "An uninspiring ";
        sentence += "graph of the project showed ";
        if (named[0])
            sentence += trimBlanks(in.legendNames[0]);
        // The separator depends on the neighbours: all three give "A, B and C", the first two "A
        // and B", the first and last "A and C".
        if (named[1])
            sentence += (named[0] && named[2] ? ", "
                         : named[0]           ? " and "
                                              : " ") +
                        trimBlanks(in.legendNames[1]);
        if (named[2])
            sentence += (named[0] || named[1] ? " and " : " ") + trimBlanks(in.legendNames[2]);
        addToParagraph2(sentence + ". ");
    }

    void writeCaption()
    {
        const char *where = in.rating < 70   ? "used to work"
                            : in.rating < 90 ? "works"
                                             : "is chair of the board";
        page.captionSecondLine = "- Where " + owner + " " + where;
        // Splits at 70 like the line above, so a rating of 65 pairs "Profits" with "used to work".
        page.captionFirstLine = in.rating < 70 ? std::string(60, ' ') + "Profits" : headquartersCaption;
    }

    const StoryInputs &in;
    const RandomDraw &draw;
    const std::string company;
    std::array<int, StoryInputs::listCount> counts{};
    std::string owner;
    StoryPage page;
};

} // namespace

StoryPage compose(const StoryInputs &inputs, const RandomDraw &draw)
{
    return Composer(inputs, draw).compose();
}

std::string article(const StoryPage &page)
{
    const std::string gap = "\r\n\r\n";
    // The sidebar and the picture's caption are left out. paragraph2 brings a line break of its
    // own, so its text stands one line further down than the other parts.
    return page.masthead + gap + page.headline + gap + page.paragraph1 + gap + page.paragraph2;
}

std::string shortOwnerName(const std::string &yourname)
{
    std::string name = trimTrailingBlanks(yourname);
    if (name.size() <= 15)
        return name;
    const std::size_t blank = name.find(' ');
    const std::size_t position = blank == std::string::npos ? 0 : blank + 1;
    // position is the blank's place counted from 1, or 0 without a blank, so a first word of 3 to
    // 9 characters is used alone: "Alexander Hamilton" gives "Alexander". "Jo Ann Montgomery" has
    // its blank in place 3 and is cut to ten characters, "Jo Ann Mon".
    return position > 3 && position < 11 ? name.substr(0, blank) : name.substr(0, 10);
}

std::string capitalInitials(const std::string &text)
{
    if (trimBlanks(text).empty())
        return text;
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (i == 0 || out[i - 1] == ' ' || out[i - 1] == '-')
            out[i] = EightBitCase::toUpper(out[i]);
    return out;
}

std::string flattenLines(const std::string &text)
{
    std::string out;
    for (const char c : trimBlanks(text)) {
        // Only the line feed becomes a blank and the carriage return is dropped, so a CR LF pair
        // leaves one blank, not two.
        if (c == '\n')
            out += ' ';
        else if (c != '\r')
            out += c;
    }
    return out;
}

} // namespace StoryText
