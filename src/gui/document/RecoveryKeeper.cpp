#include "gui/document/RecoveryKeeper.h"

#include "gui/document/ProgramState.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/ProjectionGraphWindow.h"

namespace {
constexpr int pauseMs = 1000;
constexpr int longestWaitMs = 30000;
} // namespace

RecoveryKeeper::RecoveryKeeper(MainWindow &window) : m_window(window)
{
    for (QTimer *timer : {&m_pause, &m_longestWait}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &RecoveryKeeper::keepIfChanged);
    }
    m_pause.setInterval(pauseMs);
    m_longestWait.setInterval(longestWaitMs);
}

void RecoveryKeeper::documentChanged()
{
    if (!m_window.state().changed)
        return;
    m_pause.start();
    // Typing without a pause still gets its copy now and then.
    if (!m_longestWait.isActive())
        m_longestWait.start();
}

void RecoveryKeeper::keepIfChanged()
{
    m_pause.stop();
    m_longestWait.stop();
    ProgramState &state = m_window.state();
    if (!state.changed)
        return;
    ProjectRecord copy = state.record;
    m_window.collectControlFields(copy);
    // What the open graph and item-list windows hold is unsaved work too.
    ProjectionGraphWindow::writeOpenTexts(copy);
    const ItemListEditor *editor = m_window.openItemListEditor();
    if (editor && editor->isVisible())
        editor->writeCurrentNote(copy);
    m_copy.write(copy, state.currentFileName);
}

void RecoveryKeeper::discard()
{
    m_pause.stop();
    m_longestWait.stop();
    m_copy.remove();
}
