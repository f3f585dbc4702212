#pragma once

#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <string>

// The desktop's list of recently used files, $XDG_DATA_HOME/recently-used.xbel, which file
// choosers and file managers show under Recent. The projects are added a second after the opens
// and saves pause, all at once, on a thread of their own, so no command waits for the list nor
// shares the disk with it; a list that is not a regular file of the user's of at most 1 MiB, or
// cannot be read as one, is left as it is.
class RecentlyUsedFiles
{
public:
    RecentlyUsedFiles();
    // Adds what is still waiting, and waits for it.
    ~RecentlyUsedFiles();
    RecentlyUsedFiles(const RecentlyUsedFiles &) = delete;
    RecentlyUsedFiles &operator=(const RecentlyUsedFiles &) = delete;

    // `path`: a project's full path, once its open or save has finished.
    void add(const QString &path);

private:
    // Hands the waiting projects to the writer.
    void write();

    // How the desktop starts the program with a project, as the installed desktop entry does.
    const std::string m_exec;
    QString m_list;
    QStringList m_waiting;
    QTimer m_pause;
    // One thread, so two writes never meet in the list.
    QThreadPool m_writer;
};
