/*
 * Runs the main window against a faked platform and real files, then checks what opening and
 * saving projects did to the desktop's recently-used.xbel. A Session holds one run of the program,
 * and tests read the list only after its block has closed, because the list may still be on its
 * way to disk before that. Two tests parse the list with GLib and check each project's entry. The
 * parameterised test puts something unsuitable at the list's name and compares snapshots from
 * before and after the run.
 */
#include "fakes/FakePlatform.h"
#include "fakes/NamedPipe.h"
#include "fakes/ProjectFiles.h"
#include "fakes/UserFolders.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <glib.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A running program's document and its window; ending it waits for the list to be written.
struct Session
{
    // The window is built from state and the fake platform, so it is declared last and destroyed
    // first.
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

using BookmarkFile = std::unique_ptr<GBookmarkFile, decltype(&g_bookmark_file_free)>;
using GText = std::unique_ptr<gchar, decltype(&g_free)>;

// Percent-encodes the path as a file URI, the key GLib files a bookmark under. A path GLib cannot
// convert, such as a relative one, gives an empty string.
std::string uriOf(const QString &path)
{
    const GText uri(g_filename_to_uri(QFile::encodeName(path).constData(), nullptr, nullptr), g_free);
    return uri ? uri.get() : "";
}

// Another program's list, as GLib writes it.
QByteArray otherProgramsList()
{
    const BookmarkFile list(g_bookmark_file_new(), g_bookmark_file_free);
    g_bookmark_file_set_mime_type(list.get(), "file:///tmp/letter.txt", "text/plain");
    g_bookmark_file_add_application(list.get(), "file:///tmp/letter.txt", "Editor", "editor %u");
    gsize length = 0;
    const GText data(g_bookmark_file_to_data(list.get(), &length, nullptr), g_free);
    return QByteArray(data.get(), qsizetype(length));
}

// What stands at a name: its kind, mode, size and bytes, and its symbolic link's target.
struct Standing
{
    // These defaults stand for nothing at the name: a real entry never has size -1, so missing and
    // empty differ.
    mode_t mode = 0;
    off_t size = -1;
    QByteArray bytes;
    QString target;
    bool operator==(const Standing &other) const
    {
        return mode == other.mode && size == other.size && bytes == other.bytes && target == other.target;
    }
};

Standing standing(const QString &path)
{
    Standing found;
    struct stat status
    {
    };
    // lstat describes a symbolic link itself where stat would follow it, so replacing a link by a
    // regular file shows up as a change.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return found;
    found.mode = status.st_mode;
    found.size = status.st_size;
    found.target = QFile::symLinkTarget(path);
    QFile file(path);
    // Only regular files are opened: a read-only open of a named pipe would block until a writer
    // came.
    if (S_ISREG(status.st_mode) && file.open(QIODevice::ReadOnly))
        found.bytes = file.readAll();
    return found;
}

void writeList(const QString &list, const QByteArray &bytes,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(list).absolutePath()));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Set after the writing, so that a list without write permission can still be filled.
    ASSERT_TRUE(file.setPermissions(permissions));
}

class RecentlyUsedFilesTest : public ::testing::Test
{
protected:
    QString list() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/recently-used.xbel");
    }
    QString project(const char *name, const char *company) const
    {
        return ProjectFiles::withCompany(QDir(projects.path()), name, company);
    }
    // Opens one project and saves the document under another name, as a user does.
    void openAndSave(Session &session, const QString &opened, const QString &saved)
    {
        session.state.document.openFile(opened);
        // Queued before the save, which takes its file name from here.
        session.fake.dialogs.saveAnswers.push_back(saved);
        session.state.document.saveAsFromMenu();
    }

    UserFolders folders;
    QTemporaryDir projects;
};

// The desktop starts the program with the project exactly as the list says.
void expectListed(GBookmarkFile *list, const QString &project)
{
    const std::string uri = uriOf(project);
    ASSERT_TRUE(g_bookmark_file_has_item(list, uri.c_str())) << uri;
    const GText mime(g_bookmark_file_get_mime_type(list, uri.c_str(), nullptr), g_free);
    ASSERT_TRUE(mime);
    EXPECT_STREQ(mime.get(), "application/x-tallowby-project");
    gchar *exec = nullptr;
    // GLib replaces a placeholder such as %u in the stored command line by the URI. The result is
    // split as a shell would do it and must give exactly two arguments, the program's path and the
    // project's URI.
    ASSERT_TRUE(g_bookmark_file_get_application_info(list, uri.c_str(), "Tallowby", &exec, nullptr, nullptr,
                                                     nullptr));
    const GText started(exec, g_free);
    gchar **argv = nullptr;
    ASSERT_TRUE(g_shell_parse_argv(started.get(), nullptr, &argv, nullptr)) << started.get();
    const std::unique_ptr<gchar *, decltype(&g_strfreev)> arguments(argv, g_strfreev);
    ASSERT_TRUE(argv[0] && argv[1]) << started.get();
    EXPECT_EQ(argv[0], QCoreApplication::applicationFilePath().toStdString());
    EXPECT_EQ(argv[1], uri);
    EXPECT_EQ(argv[2], nullptr);
}

TEST_F(RecentlyUsedFilesTest, OpenedAndSavedProjectsJoinTheDesktopsList)
{
    const QString opened = project("plan.kov", "Acme");
    const QString saved = projects.filePath(QStringLiteral("copy.kov"));
    writeList(list(), otherProgramsList(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    {
        Session session;
        openAndSave(session, opened, saved);
        ASSERT_TRUE(session.fake.dialogs.messages.empty())
            << session.fake.dialogs.messages[0].text.toStdString();
    }
    const BookmarkFile read(g_bookmark_file_new(), g_bookmark_file_free);
    ASSERT_TRUE(g_bookmark_file_load_from_file(read.get(), QFile::encodeName(list()).constData(), nullptr));
    expectListed(read.get(), opened);
    expectListed(read.get(), saved);
    // What other programs listed stays, and so does who may read the list.
    EXPECT_TRUE(g_bookmark_file_has_application(read.get(), "file:///tmp/letter.txt", "Editor", nullptr));
    // Owner read and write plus group read make 0640; the mask drops the file type bits that
    // st_mode also carries.
    EXPECT_EQ(standing(list()).mode & 07777, mode_t(0640));
}

TEST_F(RecentlyUsedFilesTest, AFirstListIsMadeForTheUserAlone)
{
    const QString opened = project("plan.kov", "Acme");
    // Even the folder is missing at first, so the program has to make it as well as the list.
    ASSERT_FALSE(QFileInfo::exists(QFileInfo(list()).absolutePath()));
    {
        Session session;
        session.state.document.openFile(opened);
    }
    const BookmarkFile read(g_bookmark_file_new(), g_bookmark_file_free);
    ASSERT_TRUE(g_bookmark_file_load_from_file(read.get(), QFile::encodeName(list()).constData(), nullptr));
    expectListed(read.get(), opened);
    EXPECT_EQ(standing(list()).mode & 07777, mode_t(0600));
}

// What the desktop's list may be when the program comes to it.
struct ListCase
{
    std::string name;
    // Makes it at the list's name; a named pipe lives as long as what it returns.
    std::function<std::unique_ptr<NamedPipe>(const QString &list)> make;
};

void PrintTo(const ListCase &c, std::ostream *out)
{
    *out << c.name;
}

class LeftAsItIsTest : public RecentlyUsedFilesTest, public ::testing::WithParamInterface<ListCase>
{
};

// The open and the save go on as always, nobody waits on the list, and it is left as it is.
TEST_P(LeftAsItIsTest, OpenAndSaveGoOnAndTheListStaysAsItWas)
{
    const QString opened = project("plan.kov", "Acme");
    const QString saved = projects.filePath(QStringLiteral("copy.kov"));
    const QDir folder(QFileInfo(list()).absolutePath());
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    // Kept until the end of the test so that a pipe outlives the session. It is made before both
    // snapshots, so what it adds to the folder is not taken for a change.
    const std::unique_ptr<NamedPipe> pipe = GetParam().make(list());
    const Standing before = standing(list());
    // Named pipes are listed only with QDir::System. Comparing the names also reveals a temporary
    // file left beside the list.
    const QStringList namesBefore = folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    {
        Session session;
        openAndSave(session, opened, saved);
        EXPECT_TRUE(session.fake.dialogs.messages.empty());
        EXPECT_EQ(session.state.document.fileName(), saved.toStdString());
        EXPECT_FALSE(session.state.document.isChanged());
    }
    EXPECT_EQ(standing(saved).size, 29370);
    EXPECT_TRUE(standing(list()) == before);
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden), namesBefore);
    // Null in each case but the named pipe's.
    if (pipe) {
        EXPECT_FALSE(pipe->readerWaited());
        EXPECT_FALSE(pipe->writerWaited());
    }
}

// A list GLib would read well, but of 2 MiB.
std::unique_ptr<NamedPipe> tooLarge(const QString &list)
{
    QByteArray bytes = otherProgramsList();
    // Blanks before the closing tag mean nothing to an XML reader, so it is only the size, more
    // than 2,097,152 bytes, that sets this list apart from an ordinary one.
    bytes.insert(bytes.lastIndexOf("</xbel>"), QByteArray(2 * 1024 * 1024, ' '));
    writeList(list, bytes);
    return nullptr;
}

std::unique_ptr<NamedPipe> written(const QString &list, const QByteArray &bytes,
                                   QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
{
    writeList(list, bytes, permissions);
    return nullptr;
}

// The entries are unsuitable in different ways: a name that is no plain file, a file that is too
// big, content that does not parse, and a list its owner may only read. NotXmlAtAll gives its
// length because the first byte is null and would otherwise end the string at once.
const std::vector<ListCase> listCases = {
    {"NamedPipe", [](const QString &list) { return std::make_unique<NamedPipe>(list.toStdString()); }},
    {"TwoMebibytes", tooLarge},
    {"CutShort",
     [](const QString &list) {
         return written(list, "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"><bookmark");
     }},
    {"NotXmlAtAll",
     [](const QString &list) { return written(list, QByteArray("\x00\xff\x13 not a list", 15)); }},
    {"ReadOnly", [](const QString &list) { return written(list, otherProgramsList(), QFile::ReadOwner); }},
    {"SymbolicLink",
     [](const QString &list) {
         writeList(list + QStringLiteral(".kept"), otherProgramsList());
         QFile::link(list + QStringLiteral(".kept"), list);
         return std::unique_ptr<NamedPipe>();
     }},
    {"Folder",
     [](const QString &list) {
         QDir().mkdir(list);
         return std::unique_ptr<NamedPipe>();
     }},
};

// GoogleTest builds each test's name from this, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, LeftAsItIsTest, ::testing::ValuesIn(listCases),
                         [](const auto &test) { return test.param.name; });

} // namespace
