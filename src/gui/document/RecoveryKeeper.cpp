#include "gui/document/RecoveryKeeper.h"

#include "gui/document/Document.h"

namespace {
constexpr int pauseMs = 1000;
constexpr int longestWaitMs = 30000;
} // namespace

RecoveryKeeper::RecoveryKeeper(Document &document) : m_document(document)
{
    for (QTimer *timer : {&m_pause, &m_longestWait}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &RecoveryKeeper::keepAtPause);
    }
    m_pause.setInterval(pauseMs);
    m_longestWait.setInterval(longestWaitMs);
}

void RecoveryKeeper::documentChanged()
{
    if (!m_document.isChanged())
        return;
    m_pause.start();
    // Typing without a pause still gets its copy now and then.
    if (!m_longestWait.isActive())
        m_longestWait.start();
}

void RecoveryKeeper::keepIfChanged()
{
    static_cast<void>(copyIfChanged());
}

bool RecoveryKeeper::copyIfChanged()
{
    stop();
    if (!m_document.isChanged())
        return true;
    // What the open windows hold is unsaved work too. A copy that cannot be written has been
    // logged, and is tried again after the next edit.
    return m_copy.write(m_document.collectedRecord(), m_document.fileName());
}

void RecoveryKeeper::keepAtPause()
{
    if (copyIfChanged() || m_toldOfFailure)
        return;
    m_toldOfFailure = true;
    emit cannotCopy(m_copy.failure());
}

void RecoveryKeeper::discard()
{
    stop();
    m_copy.remove();
}

void RecoveryKeeper::stop()
{
    m_pause.stop();
    m_longestWait.stop();
}
