/*
 * Checks the item lists kept in a project record, seen through ItemList. An ItemList is made for a
 * record and a section and works on that record's names, notes and count, so a second one made
 * later sees the changes of the first. Items are numbered from 1 while the record's arrays start
 * at 0, and section 7 uses the first list, section 8 the second. The tests prepare a record
 * directly, change it through ItemList and look at both sides.
 */
#include "core/lists/ItemList.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The names of items 1..count of section 8's list, as the record holds them.
std::vector<std::string> names(ProjectRecord &record)
{
    ItemList list(record, 8);
    std::vector<std::string> result;
    for (int item = 1; item <= list.count(); ++item)
        result.push_back(list.name(item));
    return result;
}

// Fills section 8's list with names and matching notes. The stored count is independent of how
// many names are given, so a case can leave items behind the end or store an impossible count. At
// most twenty names fit.
ProjectRecord withItems(const std::vector<std::string> &itemNames, int storedCount)
{
    ProjectRecord record;
    for (std::size_t i = 0; i < itemNames.size(); ++i) {
        record.itemname[1][i] = itemNames[i];
        record.itemtext[1][i] = "note " + itemNames[i];
    }
    record.itemcount[1] = std::int16_t(storedCount);
    return record;
}

struct CountCase
{
    const char *name;
    int stored;
    int count;
    bool full;
};

class ItemListCount : public ::testing::TestWithParam<CountCase>
{
};

// A file may hold any count; the list never reaches outside its twenty slots.
TEST_P(ItemListCount, IsClampedToTheTwentySlots)
{
    const CountCase &c = GetParam();
    ProjectRecord record = withItems({}, c.stored);
    const ItemList list(record, 8);
    EXPECT_EQ(list.count(), c.count);
    EXPECT_EQ(list.isFull(), c.full);
}

// A count above twenty reads as twenty and a full list, a negative one as empty, so 32767 and
// -32768 are harmless to loops over the items.
INSTANTIATE_TEST_SUITE_P(
    StoredCounts, ItemListCount,
    ::testing::Values(CountCase{"Empty", 0, 0, false}, CountCase{"Three", 3, 3, false},
                      CountCase{"Nineteen", 19, 19, false}, CountCase{"Twenty", 20, 20, true},
                      CountCase{"TwentyOne", 21, 20, true}, CountCase{"Highest", 32767, 20, true},
                      CountCase{"MinusOne", -1, 0, false}, CountCase{"Lowest", -32768, 0, false}),
    CaseName());

struct RemoveCase
{
    const char *what;
    std::vector<std::string> before;
    int storedCount;
    int removed;
    std::vector<std::string> after;
};

class ItemListRemove : public ::testing::TestWithParam<RemoveCase>
{
};

TEST_P(ItemListRemove, MovesTheLaterItemsUp)
{
    const RemoveCase &c = GetParam();
    ProjectRecord record = withItems(c.before, c.storedCount);
    ItemList(record, 8).remove(c.removed);
    EXPECT_EQ(names(record), c.after);
    ItemList list(record, 8);
    for (int item = 1; item <= list.count(); ++item)
        EXPECT_EQ(list.text(item), "note " + list.name(item)) << "a note stays with its name";
}

std::vector<std::string> numbered(int count)
{
    std::vector<std::string> result;
    for (int i = 1; i <= count; ++i)
        result.push_back("n" + std::to_string(i));
    return result;
}

std::vector<std::string> without(std::vector<std::string> items, int item)
{
    // Items count from 1, so item must be between 1 and the size. The vector is a copy, and the
    // caller's list stays whole.
    items.erase(items.begin() + item - 1);
    return items;
}

// With a stored count of 300, removing one item must leave 19. Taking one from the raw 300 would
// give 299, which still reads as twenty and would show the last item twice.
INSTANTIATE_TEST_SUITE_P(
    Lists, ItemListRemove,
    ::testing::Values(RemoveCase{"first", {"a", "b", "c"}, 3, 1, {"b", "c"}},
                      RemoveCase{"middle", {"a", "b", "c"}, 3, 2, {"a", "c"}},
                      RemoveCase{"last", {"a", "b", "c"}, 3, 3, {"a", "b"}},
                      RemoveCase{"only", {"a"}, 1, 1, {}},
                      RemoveCase{"first of a full list", numbered(20), 20, 1, without(numbered(20), 1)},
                      RemoveCase{"last of a full list", numbered(20), 20, 20, numbered(19)},
                      RemoveCase{"count beyond the slots", numbered(20), 300, 5, without(numbered(20), 5)}),
    [](const auto &test) {
        // Test names may not contain blanks, so they become underscores: "first of a full list"
        // turns into first_of_a_full_list.
        std::string name = test.param.what;
        for (char &c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// The slot after the last item keeps its old contents: a later item added there gets them
// replaced, so nothing of them shows.
TEST(ItemList, RemovingFromAFullListLeavesTheLastSlotAsItWas)
{
    ProjectRecord record = withItems(numbered(20), 20);
    ItemList list(record, 8);
    list.remove(3);
    // The count is now 19, so item 20 is read from behind the end of the list.
    EXPECT_EQ(list.name(20), "n20");
    EXPECT_EQ(list.append("new"), 20);
    EXPECT_EQ(list.name(20), "new");
    EXPECT_EQ(list.text(20), "");
}

TEST(ItemList, AppendsAfterTheLastItemWithAnEmptyNote)
{
    // The count of 2 leaves "old" and its note in the third slot, which the appended item must
    // overwrite.
    ProjectRecord record = withItems({"a", "b", "old"}, 2);
    ItemList list(record, 8);
    EXPECT_EQ(list.append("c"), 3);
    EXPECT_EQ(names(record), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list.text(3), "");
    EXPECT_EQ(record.itemcount[1], 3);
}

TEST(ItemList, EachSectionHasItsOwnList)
{
    ProjectRecord record;
    // These lists are temporary objects; what they append stays in the record.
    ItemList(record, 7).append("person");
    ItemList(record, 8).append("task");
    ItemList(record, 8).append("other");
    EXPECT_EQ(record.itemcount[0], 1);
    EXPECT_EQ(record.itemcount[1], 2);
    EXPECT_EQ(record.itemname[0][0], "person");
    EXPECT_EQ(record.itemname[1][0], "task");
}

TEST(ItemList, EnteredNamesLoseSurroundingBlanksAndKeepTwentyCharacters)
{
    // Blanks are trimmed before the cut, so three leading blanks do not use up any of the twenty
    // characters. There is no second trim: nineteen letters followed by blanks and an x keep one
    // blank at the end.
    const std::vector<std::pair<std::string, std::string>> typedToStored = {
        {"plan", "plan"},
        {"  plan b  ", "plan b"},
        {"", ""},
        {"     ", ""},
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrstuvw", "abcdefghijklmnopqrst"},
        {"   abcdefghijklmnopqrstuvw", "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrs    x", "abcdefghijklmnopqrs "},
    };
    for (const auto &[typed, stored] : typedToStored)
        EXPECT_EQ(ItemList::enteredName(typed), stored) << '"' << typed << '"';
}

} // namespace
