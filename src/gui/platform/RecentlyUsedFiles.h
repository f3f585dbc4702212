#pragma once

#include <QString>
#include <QThreadPool>

#include <string>

// The desktop's list of recently used files, $XDG_DATA_HOME/recently-used.xbel, which file
// choosers and file managers show under Recent. Each project is added on a thread of its own,
// after its open or save has finished, so the command never waits for the list; a list that is
// not a regular file of at most 1 MiB, cannot be read as one or cannot be written is left as it is.
class RecentlyUsedFiles
{
public:
    RecentlyUsedFiles();
    // Waits for the additions still under way.
    ~RecentlyUsedFiles() = default;
    RecentlyUsedFiles(const RecentlyUsedFiles &) = delete;
    RecentlyUsedFiles &operator=(const RecentlyUsedFiles &) = delete;

    // `path`: a project's full path.
    void add(const QString &path);

private:
    // How the desktop starts the program with a project, as the installed desktop entry does.
    const std::string m_exec;
    // One thread, so two additions never write the list at once.
    QThreadPool m_writer;
};
