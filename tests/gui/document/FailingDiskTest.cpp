/*
 * Opens a project in the main window, types into it and saves it where the disk refuses the usual
 * write, then compares the file with what was there. On a read-only or full scratch file system
 * the save must fail with the system's reason and leave the old bytes and the changed flag. In a
 * folder closed to writing, a writable file must instead be saved in place. Root can write there
 * anyway, so under root that test starts this program again with fewer capabilities to run a
 * companion test, which finds the folder through an environment variable.
 */
#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "fakes/ScratchFileSystem.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray existingProject()
{
    ProjectRecord record;
    record.company = "Kept As It Was";
    const auto bytes = record.toBytes();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

// An unreadable file gives the same empty result as an empty one, which cannot pass for a full
// record in the comparisons.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FailingDiskTest : public ::testing::Test
{
protected:
    void putProject(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(existingProject()), existingProject().size());
    }
    void openTypeAndSave(const QString &path)
    {
        fake.dialogs.openAnswers = {path};
        control<QAction>(window, "MENUOPEN")->trigger();
        openSection(window, 2);
        QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), "new words");
        control<QAction>(window, "menusave")->trigger();
    }
    void expectRefusedAndUntouched(const QString &path, const char *reason)
    {
        ASSERT_FALSE(fake.dialogs.messages.empty());
        EXPECT_EQ(fake.dialogs.messages.back().text.toStdString(),
                  std::string("Could not save file by that name\r\n") + reason);
        EXPECT_TRUE(state.document.isChanged());
        EXPECT_EQ(contents(path), existingProject());
    }

    ProgramState state;
    FakePlatform fake;
    // Declared last because it is built from state and fake; it is also destroyed first, while
    // both still exist.
    MainWindow window{state, fake.platform};
};

TEST_F(FailingDiskTest, ReadOnlyDirectory)
{
    const auto disk = ScratchFileSystem::inChild();
    if (!disk)
        return;
    const QString path = disk->filePath("plan.kov");
    putProject(path);
    // The project has to be on the disk before this, as nothing can be written after it.
    ASSERT_TRUE(disk->makeReadOnly());
    openTypeAndSave(path);
    expectRefusedAndUntouched(path, std::strerror(EROFS));
}

// A folder closed to the user, and in it a project file the user may write. As root the test
// runs the save in a child without the capabilities that let root write any folder.
class ReadOnlyFolder
{
public:
    static constexpr const char *variable = "TALLOWBY_READ_ONLY_FOLDER";

    ReadOnlyFolder()
    {
        // Longer than a record: the save leaves exactly one.
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(existingProject() + QByteArray(1000, 'x'));
        file.close();
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    }
    // This body runs before m_dir is destroyed, so the write permission is back when QTemporaryDir
    // removes the folder and its file.
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(m_dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString path() const { return m_dir.filePath(QStringLiteral("plan.kov")); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Returns 0 when stat fails, which the caller's ASSERT_NE catches before the number is used.
ino_t inodeOf(const QString &path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(FailingDiskTest, WritableFileInAReadOnlyFolderIsSavedInPlace)
{
    ReadOnlyFolder folder;
    const ino_t before = inodeOf(folder.path());
    ASSERT_NE(before, 0u);
    if (::geteuid() != 0) {
        openTypeAndSave(folder.path());
        EXPECT_TRUE(fake.dialogs.messages.empty());
    } else {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            GTEST_SKIP() << "setpriv (util-linux) is needed to save without root's rights";
        QProcess child;
        QProcessEnvironment environment = ChildTestRun::environment();
        environment.insert(QString::fromLatin1(ReadOnlyFolder::variable), folder.folder());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // A program started as root regains the capabilities left in its inheritable or bounding
        // set, so both must lose the two that bypass folder permissions.
        child.start(setpriv, {"--inh-caps=-all", "--bounding-set=-dac_override,-dac_read_search",
                              QCoreApplication::applicationFilePath(),
                              "--gtest_filter=FailingDiskTest.SavesInAReadOnlyFolderWithoutRootsRights"});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // Exit code 0 is also what a skipped test or a filter without a match gives; this line
        // shows that one test really passed.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
    }
    const QByteArray saved = contents(folder.path());
    EXPECT_EQ(saved.size(), ProjectRecord::fileSize);
    // Section 2's text starts at byte 2172, and "new words" is 9 characters.
    EXPECT_EQ(saved.mid(2172, 9), "new words");
    EXPECT_EQ(saved.mid(12347, 14), "Kept As It Was");
    // Writing in place keeps the inode, while a new file renamed over the old one would bring its
    // own.
    EXPECT_EQ(inodeOf(folder.path()), before) << "the file was replaced, not written in place";
}

// The child of the test above; on its own it has nothing to do.
TEST_F(FailingDiskTest, SavesInAReadOnlyFolderWithoutRootsRights)
{
    const QString folder = qEnvironmentVariable(ReadOnlyFolder::variable);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by WritableFileInAReadOnlyFolderIsSavedInPlace";
    // The folder really is closed to this process.
    QFile probe(folder + QStringLiteral("/probe.kov"));
    // A child that still had root's rights could save here by any means, and the test would show
    // nothing about a closed folder.
    ASSERT_FALSE(probe.open(QIODevice::WriteOnly));
    openTypeAndSave(folder + QStringLiteral("/plan.kov"));
    for (const FakeDialogs::Message &message : fake.dialogs.messages)
        ADD_FAILURE() << message.text.toStdString();
    EXPECT_FALSE(state.document.isChanged());
}

// Room for one page but not for the new copy beside the old one.
TEST_F(FailingDiskTest, FullFileSystem)
{
    const auto disk = ScratchFileSystem::inChild();
    if (!disk)
        return;
    const QString path = disk->filePath("plan.kov");
    putProject(path);
    // A record takes 29370 bytes, so 4096 free bytes cannot hold a second copy.
    ASSERT_TRUE(disk->leaveFree(4096));
    openTypeAndSave(path);
    expectRefusedAndUntouched(path, std::strerror(ENOSPC));
}

} // namespace
