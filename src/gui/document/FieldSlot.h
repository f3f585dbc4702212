#pragma once

#include "gui/document/DocumentField.h"

// The one value of the record that an undo step changes: a field with its number, as
// DocumentField names them; in an item list (number 7 or 8) an item's name or note, item 0 being
// the list's count.
struct FieldSlot
{
    DocumentField field = DocumentField::ProjectTitle;
    int number = 0;
    int item = 0;
    bool itemName = false;

    bool operator==(const FieldSlot &other) const
    {
        return field == other.field && number == other.number && item == other.item &&
               itemName == other.itemName;
    }
};
