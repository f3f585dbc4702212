#pragma once

#include "gui/document/RecoveryFile.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class Document;

// Keeps this instance's recovery copy while the document has unsaved changes: about a second
// after the user stops typing (at the latest half a minute after the first change), and whenever
// the user switches views.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // The time now, on a clock that only goes forward; tests give one they set themselves.
    using Clock = std::function<std::chrono::milliseconds()>;

    static std::chrono::milliseconds steadyClock();

    explicit RecoveryKeeper(Document &document, Clock clock = steadyClock);

    // Every edit: the copy follows once the edits pause.
    void documentChanged();
    void keepIfChanged();
    // The document was saved, replaced or closed cleanly: no copy is needed any more.
    void discard();
    // No copy is due any more; the one on disk stays.
    void stop();
    // When the next copy is due, on the keeper's clock; none while nothing is waiting for one.
    std::optional<std::chrono::milliseconds> nextCopyDue() const;

signals:
    // The copy due at a pause could not be written, the first time in this run: the user must
    // know that only Save keeps the work. Later failures are only logged.
    void cannotCopy(const QString &reason);

private:
    // False when a copy was due and could not be written.
    bool copyIfChanged();
    void keepAtPause();

    Document &m_document;
    const Clock m_clock;
    RecoveryFile m_copy;
    QTimer m_timer;
    // The first edit since the last copy, from which the longest wait counts.
    std::optional<std::chrono::milliseconds> m_firstEdit;
    std::chrono::milliseconds m_due{0};
    bool m_toldOfFailure = false;
};
