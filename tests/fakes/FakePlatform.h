#pragma once

#include "fakes/FakeBell.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeLinePrinter.h"
#include "fakes/FakeProgramStarter.h"
#include "fakes/FakeScreen.h"
#include "gui/platform/Platform.h"

// One of each fake, handed to a window as `fake.platform`.
struct FakePlatform
{
    FakePlatform() = default;
    // A copy's platform would still point at the original's fakes.
    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FakeLinePrinter printer;
    FakeProgramStarter starter;
    FakeScreen screen;
    // Rung by the text boxes, which reach it through Bell::current() while this fake lives.
    FakeBell bell;
    // Declared after the fakes so they exist when it is bound to them.
    Platform platform{dialogs, clipboard, printer, starter, screen};
};
