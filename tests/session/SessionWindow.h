#pragma once

#include "app/ProgramState.h"
#include "fakes/FakePlatform.h"
#include "mainwindow/tallow.h"

// One run of the program as the user sees it: its shared state, its scripted platform and its
// main window, shown and active.
struct SessionWindow
{
    SessionWindow();
    SessionWindow(const SessionWindow &) = delete;
    SessionWindow &operator=(const SessionWindow &) = delete;

    ProgramState state;
    FakePlatform fake;
    tallow window{state, fake.platform};
};
