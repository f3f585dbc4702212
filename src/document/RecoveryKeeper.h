#pragma once

#include <QObject>
#include <QTimer>

class tallow;

// Writes the recovery copy while the document has unsaved changes: at most every 30 seconds,
// and whenever the user switches views.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryKeeper(tallow &window);

    void keepIfChanged();
    // The document was saved, replaced or closed cleanly: no copy is needed any more.
    void discard();

private:
    tallow &m_window;
    QTimer m_timer;
};
