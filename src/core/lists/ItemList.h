#pragma once

#include "core/document/ProjectRecord.h"

#include <string>

// One of the record's two item lists (section 7 or 8): up to twenty named notes. Items are
// numbered 1..count; the count the record holds may be anything a file brought, so every use
// clamps it to 0..itemsPerList.
class ItemList
{
public:
    ItemList(ProjectRecord &record, int section);

    int count() const;
    bool isFull() const;

    std::string &name(int item);
    std::string &text(int item);
    const std::string &name(int item) const;
    const std::string &text(int item) const;

    // Adds an item with an empty note after the last one; returns its number. The list must not
    // be full.
    int append(const std::string &name);
    // Removes the item, moving every later slot one up; the last slot keeps what it held.
    void remove(int item);

    // An item name as the user typed it: without surrounding blanks and cut to the field width;
    // empty means "no name given".
    static std::string enteredName(const std::string &typed);

private:
    void setCount(int count);

    ProjectRecord &m_record;
    const int m_list; // 0 for section 7, 1 for section 8
};
