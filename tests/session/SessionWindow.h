#pragma once

#include "fakes/FakePlatform.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"

// One run of the program as the user sees it: its shared state, its scripted platform and its
// main window, shown and active.
struct SessionWindow
{
    SessionWindow();
    SessionWindow(const SessionWindow &) = delete;
    SessionWindow &operator=(const SessionWindow &) = delete;

    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};
