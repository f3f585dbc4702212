#include "gui/platform/RecentlyUsedFiles.h"

#include "core/desktop/DesktopExec.h"
#include "gui/platform/RegularFile.h"
#include "gui/platform/UserFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <glib.h>

#include <cerrno>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A list larger than this is someone else's business, and reading it would only take time.
constexpr qint64 maxListSize = qint64(1024) * 1024;

using BookmarkFile = std::unique_ptr<GBookmarkFile, decltype(&g_bookmark_file_free)>;

// The list as it stands, or nothing when it must be left as it is. A new list gets mode 0600: it
// names the user's files.
std::optional<BookmarkFile> readList(const QString &list, mode_t &mode)
{
    BookmarkFile bookmarks(g_bookmark_file_new(), g_bookmark_file_free);
    struct stat status
    {
    };
    const QByteArray name = QFile::encodeName(list);
    if (::lstat(name.constData(), &status) != 0) {
        mode = 0600;
        if (errno == ENOENT && UserFiles::makeFolderFor(list))
            return bookmarks;
        return std::nullopt;
    }
    // Renaming a new list over one that is not the user's own to write would take it over.
    const bool writable = status.st_uid == ::geteuid() && (status.st_mode & S_IWUSR);
    if (!S_ISREG(status.st_mode) || status.st_size > maxListSize || !writable)
        return std::nullopt;
    mode = status.st_mode & 07777;
    const std::optional<QByteArray> bytes = RegularFile::read(list, maxListSize + 1);
    if (!bytes || bytes->size() > maxListSize)
        return std::nullopt;
    if (!bytes->isEmpty() &&
        !g_bookmark_file_load_from_data(bookmarks.get(), bytes->constData(), gsize(bytes->size()), nullptr))
        return std::nullopt;
    return bookmarks;
}

void addToList(const QString &list, const QStringList &paths, const std::string &exec)
{
    mode_t mode = 0;
    const std::optional<BookmarkFile> bookmarks = readList(list, mode);
    if (!bookmarks)
        return;
    for (const QString &path : paths) {
        const std::unique_ptr<gchar, decltype(&g_free)> uri(
            g_filename_to_uri(QFile::encodeName(path).constData(), nullptr, nullptr), g_free);
        if (!uri)
            continue;
        g_bookmark_file_set_mime_type(bookmarks->get(), uri.get(), "application/x-tallowby-project");
        g_bookmark_file_add_application(bookmarks->get(), uri.get(), "Tallowby", exec.c_str());
    }
    gsize length = 0;
    const std::unique_ptr<gchar, decltype(&g_free)> data(
        g_bookmark_file_to_data(bookmarks->get(), &length, nullptr), g_free);
    // A new file renamed over the list, with the list's own mode, so a reader never sees half of it.
    if (data)
        g_file_set_contents_full(QFile::encodeName(list).constData(), data.get(), gssize(length),
                                 G_FILE_SET_CONTENTS_CONSISTENT, int(mode), nullptr);
}

} // namespace

RecentlyUsedFiles::RecentlyUsedFiles()
    : m_exec(DesktopExec::program(QCoreApplication::applicationFilePath().toStdString()) + " %u")
{
    m_writer.setMaxThreadCount(1);
    m_pause.setSingleShot(true);
    m_pause.setInterval(1000);
    m_pause.callOnTimeout([this] { write(); });
}

RecentlyUsedFiles::~RecentlyUsedFiles()
{
    write();
    m_writer.waitForDone();
}

void RecentlyUsedFiles::add(const QString &path)
{
    const QString list = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/recently-used.xbel");
    if (list != m_list)
        write();
    m_list = list;
    m_waiting.append(path);
    m_pause.start();
}

void RecentlyUsedFiles::write()
{
    m_pause.stop();
    if (m_waiting.isEmpty())
        return;
    m_writer.start([list = m_list, paths = m_waiting, exec = m_exec] { addToList(list, paths, exec); });
    m_waiting.clear();
}
