/*
 * Runs DocumentSearch over small documents built in memory and checks where it finds its entry. A
 * Document is turned into a ProjectRecord, and SearchableTexts joins that with the plain sections
 * into one order: sections first, then the notes of list 1 as section 7 and of list 2 as section
 * 8. begin stores the entry in a SearchState, and step carries on from the place left there until
 * it returns false and resets the state. allHits shows this normal order of calls, while the
 * odd-state tests fill the state by hand.
 */
#include "core/search/DocumentSearch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Hit
{
    int section;
    int item;
    int start; // 0-based, as the box selects it

    bool operator==(const Hit &other) const
    {
        return std::tie(section, item, start) == std::tie(other.section, other.item, other.start);
    }
};

std::ostream &operator<<(std::ostream &out, const Hit &hit)
{
    return out << "{" << hit.section << ", " << hit.item << ", " << hit.start << "}";
}

struct Note
{
    int list;
    int item;
    std::string text;
};

struct Document
{
    std::array<std::string, SearchableTexts::sectionCount> sections{};
    std::vector<Note> notes{};
    // Set apart from the notes, so a case can claim fewer or more items than it fills, or a
    // negative number.
    std::array<std::int16_t, 2> itemCounts{};
    std::vector<Note> names{};

    ProjectRecord record() const
    {
        ProjectRecord record;
        // Lists and items count from 1 in a case, but the record's arrays count from 0.
        for (const Note &note : notes)
            record.itemtext[note.list - 1][note.item - 1] = note.text;
        // Names are stored so that a case can show they are not searched.
        for (const Note &name : names)
            record.itemname[name.list - 1][name.item - 1] = name.text;
        record.itemcount = itemCounts;
        return record;
    }
};

// Every hit Find first and then Find next report until "No more were found".
std::vector<Hit> allHits(const Document &document, const std::string &entry)
{
    const ProjectRecord record = document.record();
    const SearchableTexts texts(document.sections, record);
    SearchState state;
    std::vector<Hit> hits;
    if (!DocumentSearch::begin(state, entry))
        return hits;
    while (DocumentSearch::step(state, texts)) {
        EXPECT_TRUE(state.found);
        // Section and item count from 1, while matchStart gives an index from 0: in "aaaa" the
        // entry "aa" is hit at 0 and 2.
        hits.push_back({state.section, state.item, DocumentSearch::matchStart(state)});
        // Ends the loop if step keeps reporting hits without getting further.
        if (hits.size() > 100)
            break;
    }
    EXPECT_EQ(state.text, "");
    EXPECT_EQ(std::tie(state.section, state.item, state.position, state.found),
              std::make_tuple(1, 1, 1, false))
        << "the end of the document resets the search";
    return hits;
}

struct SearchCase
{
    const char *name;
    Document document;
    std::string entry;
    std::vector<Hit> hits;
};

class SearchThroughDocument : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(SearchThroughDocument, FindsEachMatchOnceInDocumentOrder)
{
    EXPECT_EQ(allHits(GetParam().document, GetParam().entry), GetParam().hits);
}

// Four characters and 396 blanks make 400. The padding must not keep the search from reaching the
// next item.
const std::string padded400 = "x aa" + std::string(396, ' ');

// In "one\r\ntwo two" the break takes indexes 3 and 4, so the hits are at 5 and 9. Item counts out
// of range are limited: 32767 and 21 both stop at item 20, and -5 leaves list 1 out while list 2
// is still searched.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchThroughDocument,
    ::testing::ValuesIn(std::vector<SearchCase>{
        {"MatchesDoNotOverlap", {{"aaaa"}}, "aa", {{1, 1, 0}, {1, 1, 2}}},
        {"AnyLetterCaseAndInsideLongerWords",
         {{"plan PLAN", "", "Planning"}},
         "  Plan ",
         {{1, 1, 0}, {1, 1, 5}, {3, 1, 0}}},
        {"AccentedCapitals", {{"", "\xC9T\xC9 \xE9t\xE9"}}, "\xC9t\xE9", {{2, 1, 0}, {2, 1, 4}}},
        {"PositionsCountLineBreaksAsTwo", {{"one\r\ntwo two"}}, "two", {{1, 1, 5}, {1, 1, 9}}},
        {"SectionsThenNotesOfBothLists",
         {{"", "", "", "", "", "aa"}, {{1, 2, "x aa aa"}, {2, 1, "aa"}}, {2, 1}},
         "aa",
         {{6, 1, 0}, {7, 2, 2}, {7, 2, 5}, {8, 1, 0}}},
        {"ContinuesToTheNextItemBehindAHitAtTheEndOfANote",
         {{}, {{1, 1, "aa"}, {1, 2, "aa"}}, {2, 0}},
         "aa",
         {{7, 1, 0}, {7, 2, 0}}},
        {"PaddedNotesAsTheFileStoresThem",
         {{}, {{1, 1, padded400}, {1, 2, padded400}}, {2, 0}},
         "aa",
         {{7, 1, 2}, {7, 2, 2}}},
        {"ItemNamesAreNotSearched",
         {{}, {{1, 1, "no match here"}}, {1, 0}, {{1, 1, "Budget"}}},
         "budget",
         {}},
        {"ItemsBeyondTheCountAreNotSearched", {{}, {{1, 2, "aa"}, {2, 3, "aa"}}, {1, 2}}, "aa", {}},
        {"NegativeCountMeansNoItems", {{}, {{1, 1, "aa"}, {2, 1, "aa"}}, {-5, 1}}, "aa", {{8, 1, 0}}},
        {"HugeCountStopsAtTheLastItem",
         {{}, {{1, 20, "aa"}, {2, 20, "aa"}}, {32767, 21}},
         "aa",
         {{7, 20, 0}, {8, 20, 0}}},
        {"NothingAnywhere", {{"some text"}, {{1, 1, "a note"}}, {1, 1}}, "absent", {}},
    }),
    [](const auto &test) { return std::string(test.param.name); });

TEST(DocumentSearch, FindFirstEntry)
{
    SearchState state;
    state.section = 8;
    state.item = 5;
    state.position = 3;
    state.text = "old";
    EXPECT_TRUE(DocumentSearch::begin(state, "  Plan A  "));
    EXPECT_EQ(state.text, "plan a");
    EXPECT_EQ(std::tie(state.section, state.item, state.position), std::make_tuple(1, 1, 1))
        << "Find first starts at the top, whatever the last search left";

    // An entry of blanks is empty once trimmed, so begin refuses it and leaves no old search text
    // behind.
    EXPECT_FALSE(DocumentSearch::begin(state, "    "));
    EXPECT_EQ(state.text, "");
    EXPECT_FALSE(DocumentSearch::begin(state, ""));
}

struct OddStateCase
{
    const char *name;
    int section;
    int item;
    int position;
    std::string text;
    bool found;
    // Compared only when found is true; the other cases leave it empty.
    Hit hit;
};

class OddSearchState : public ::testing::TestWithParam<OddStateCase>
{
};

// Values the rules never produce must still never reach outside the texts.
TEST_P(OddSearchState, IsTakenSafely)
{
    // One match in section 1 and one in each list, so the hit tells where the search resumed.
    const Document document{{"aa"}, {{1, 1, "aa"}, {2, 1, "aa"}}, {1, 1}};
    const ProjectRecord record = document.record();
    const SearchableTexts texts(document.sections, record);
    SearchState state;
    state.text = GetParam().text;
    state.section = GetParam().section;
    state.item = GetParam().item;
    state.position = GetParam().position;

    ASSERT_EQ(DocumentSearch::step(state, texts), GetParam().found);
    if (GetParam().found)
        EXPECT_EQ((Hit{state.section, state.item, DocumentSearch::matchStart(state)}), GetParam().hit);
    else
        EXPECT_EQ(std::tie(state.text, state.section, state.item, state.position),
                  std::make_tuple(std::string(), 1, 1, 1));
}

// A position far behind the end of section 1 passes the empty sections and hits in 7. An item left
// at 5 in section 6 does not carry over, so section 7 is searched from item 1. Item 25 is beyond
// list 1, so the search moves on to section 8; section 9 has nothing behind it and ends the
// search.
INSTANTIATE_TEST_SUITE_P(Cases, OddSearchState,
                         ::testing::ValuesIn(std::vector<OddStateCase>{
                             {"SectionBelowOne", -3, 1, 1, "aa", true, {1, 1, 0}},
                             {"PositionBelowOne", 1, 1, -7, "aa", true, {1, 1, 0}},
                             {"PositionFarBehindTheText", 1, 1, 30000, "aa", true, {7, 1, 0}},
                             {"ItemLeftOverReachingTheLists", 6, 5, 1, "aa", true, {7, 1, 0}},
                             {"ItemBelowOne", 7, 0, 1, "aa", true, {7, 1, 0}},
                             {"ItemBeyondTheList", 7, 25, 1, "aa", true, {8, 1, 0}},
                             {"SectionBeyondTheLists", 9, 1, 1, "aa", false, {}},
                             {"NoSearchText", 1, 1, 1, "", false, {}},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
