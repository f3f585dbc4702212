#pragma once

#include "gui/document/RecoveryFile.h"

#include <QObject>
#include <QTimer>

class Document;

// Keeps this instance's recovery copy while the document has unsaved changes: about a second
// after the user stops typing (at the latest half a minute after the first change), and whenever
// the user switches views.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryKeeper(Document &document);

    // Every edit: the copy follows once the edits pause.
    void documentChanged();
    void keepIfChanged();
    // The document was saved, replaced or closed cleanly: no copy is needed any more.
    void discard();
    // No copy is due any more; the one on disk stays.
    void stop();

signals:
    // The copy due at a pause could not be written, the first time in this run: the user must
    // know that only Save keeps the work. Later failures are only logged.
    void cannotCopy(const QString &reason);

private:
    // False when a copy was due and could not be written.
    bool copyIfChanged();
    void keepAtPause();

    Document &m_document;
    RecoveryFile m_copy;
    QTimer m_pause;
    QTimer m_longestWait;
    bool m_toldOfFailure = false;
};
