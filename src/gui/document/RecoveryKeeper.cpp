#include "gui/document/RecoveryKeeper.h"

#include "gui/document/Document.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {
constexpr std::chrono::milliseconds pause = 1s;
constexpr std::chrono::milliseconds longestWait = 30s;
} // namespace

RecoveryKeeper::RecoveryKeeper(Document &document, Clock clock)
    : m_document(document), m_clock(std::move(clock))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::keepAtPause);
}

std::chrono::milliseconds RecoveryKeeper::steadyClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void RecoveryKeeper::documentChanged()
{
    if (!m_document.isChanged())
        return;
    const std::chrono::milliseconds now = m_clock();
    // Typing without a pause still gets its copy now and then: the longest wait runs from the
    // first edit since the last copy, however many follow it.
    if (!m_firstEdit)
        m_firstEdit = now;
    m_due = std::min(now + pause, *m_firstEdit + longestWait);
    m_timer.start(std::max(m_due - now, 0ms));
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
    // A copy that cannot be written has been logged, and is tried again after the next edit.
    return m_copy.write(m_document.record(), m_document.fileName());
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
    m_timer.stop();
    m_firstEdit.reset();
}

std::optional<std::chrono::milliseconds> RecoveryKeeper::nextCopyDue() const
{
    if (!m_timer.isActive())
        return std::nullopt;
    return m_due;
}
