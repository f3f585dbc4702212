#pragma once

#include <QObject>

// Watches a program's start-up from inside: once its main window has been painted for the first
// time it writes the time into the report file and ends the program. A splash window's timer is
// made to fire as soon as the splash has been painted, so start-up is timed without its wait.
class ShownWindowProbe : public QObject
{
public:
    explicit ShownWindowProbe(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reportShown();

    bool m_reported = false;
};
