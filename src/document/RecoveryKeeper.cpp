/*
 * Checks on a timer whether the document has changed and, if so, writes its record and file name
 * as the recovery copy.
 */
#include "document/RecoveryKeeper.h"

#include "app/ProgramState.h"
#include "document/RecoveryFile.h"
#include "mainwindow/tallow.h"

namespace {
constexpr int intervalMs = 30000;
}

RecoveryKeeper::RecoveryKeeper(tallow &window) : m_window(window)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::keepIfChanged);
    m_timer.start();
}

void RecoveryKeeper::keepIfChanged()
{
    ProgramState &state = m_window.state();
    if (!state.changed)
        return;
    // The controls' values go into a copy, leaving the document's own record untouched.
    ProjectRecord copy = state.record;
    m_window.collectControlFields(copy);
    RecoveryFile::write(copy, state.currentFileName);
}

void RecoveryKeeper::discard() { RecoveryFile::remove(); }
