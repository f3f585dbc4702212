#pragma once

#include <QFileSystemWatcher>
#include <QObject>

class QTextStream;
class QWidget;

// Inside a program on the display benchmark's desktop: turns caret blinking off, which would
// otherwise repaint during every timing, and on request writes where the shown windows, their
// named controls and their menu items are on the screen, so the benchmark can click and activate
// them. It does nothing between requests, so it costs the timed actions nothing.
class DisplayProbe : public QObject
{
public:
    explicit DisplayProbe(QObject *parent = nullptr);

private:
    void answerRequest();
    static void describe(QTextStream &out, QWidget *window);

    QString m_folder;
    QFileSystemWatcher m_watcher;
};
