#pragma once

#include "gui/platform/Bell.h"

// Counts the rings in place of the desktop's bell, from its making until it ends or a later one
// is made.
class FakeBell : public Bell
{
public:
    FakeBell() { Bell::use(this); }
    // Fakes may end in any order; a later one stays in place when an earlier one ends.
    ~FakeBell() override
    {
        if (&Bell::current() == this)
            Bell::use(nullptr);
    }
    FakeBell(const FakeBell &) = delete;
    FakeBell &operator=(const FakeBell &) = delete;

    void ring() override { ++rings; }

    int rings = 0;
};
