/*
 * Edits one of the record's two item lists in place: names, notes and count live in the
 * ProjectRecord, which must outlive this object.
 */
#include "core/lists/ItemList.h"

#include "core/document/FieldText.h"

#include <algorithm>

namespace {
constexpr int itemLimit = ProjectRecord::itemsPerList;
}

// Section 7 gives index 0 and 8 gives 1; nothing checks for other values.
ItemList::ItemList(ProjectRecord &record, int section) : m_record(record), m_list(section - 7) {}

int ItemList::count() const
{
    return std::clamp<int>(m_record.itemcount[m_list], 0, itemLimit);
}

bool ItemList::isFull() const
{
    return count() == itemLimit;
}

std::string &ItemList::name(int item)
{
    return m_record.itemname[m_list][item - 1];
}

std::string &ItemList::text(int item)
{
    return m_record.itemtext[m_list][item - 1];
}

const std::string &ItemList::name(int item) const
{
    return m_record.itemname[m_list][item - 1];
}

const std::string &ItemList::text(int item) const
{
    return m_record.itemtext[m_list][item - 1];
}

int ItemList::append(const std::string &itemName)
{
    // A stored count of -3 reads as 0, so the new item is number 1 and the record's count becomes
    // 1.
    const int item = count() + 1;
    setCount(item);
    name(item) = itemName;
    // After a removal from a full list, this slot still holds the old last note.
    text(item).clear();
    return item;
}

void ItemList::remove(int item)
{
    // Stops at slot 19 of 20, because each step reads the slot after it.
    for (int slot = item; slot < itemLimit; ++slot) {
        name(slot) = name(slot + 1);
        text(slot) = text(slot + 1);
    }
    setCount(count() - 1);
}

std::string ItemList::enteredName(const std::string &typed)
{
    // Trimming first keeps leading blanks from using up the width.
    return FieldText::trimBlanks(typed).substr(0, ProjectRecord::itemNameWidth);
}

void ItemList::setCount(int itemCount)
{
    m_record.itemcount[m_list] = std::int16_t(itemCount);
}
