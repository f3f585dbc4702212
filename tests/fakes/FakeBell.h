#pragma once

#include "platform/Bell.h"

// Counts the rings while it is alive, in place of the desktop's bell.
class FakeBell : public Bell
{
public:
    FakeBell() : m_previous(&Bell::current()) { Bell::use(this); }
    ~FakeBell() override { Bell::use(m_previous); }
    FakeBell(const FakeBell &) = delete;
    FakeBell &operator=(const FakeBell &) = delete;

    void ring() override { ++rings; }

    int rings = 0;

private:
    Bell *m_previous;
};
