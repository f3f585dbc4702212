/*
 * Saves a changed project where the disk refuses the write, and checks that the user is told, the
 * document stays marked as changed and the old file keeps its exact bytes. The fixture opens a
 * stored project through the window, types into it and saves. The tests differ in how the disk
 * fails: one is read-only, the other too full.
 */
#include "app/ProgramState.h"
#include "document/ProjectRecord.h"
#include "fakes/FakePlatform.h"
#include "mainwindow/tallow.h"
#include "platform/LimitedTextBox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// True only if the program ended by itself within ten seconds with exit code 0. A program that
// cannot be started gives false as well.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A small file system of its own, so a test can fill it or make it read-only. Needs the right to
// mount, which the test machines have as root.
class ScratchFileSystem
{
public:
    explicit ScratchFileSystem(const QString &size)
    {
        // The user check comes first, so without root no mount is tried and mounted() stays false.
        m_mounted = ::geteuid() == 0 &&
                    run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", m_dir.path()});
    }
    ~ScratchFileSystem()
    {
        // This runs before m_dir is destroyed, since members go after the destructor body. The
        // directory could not be removed while something is mounted on it.
        if (m_mounted)
            run(QStringLiteral("umount"), {m_dir.path()});
    }
    bool mounted() const { return m_mounted; }
    bool makeReadOnly() { return run(QStringLiteral("mount"), {"-o", "remount,ro", m_dir.path()}); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

QByteArray existingProject()
{
    ProjectRecord record;
    record.company = "Kept As It Was";
    const auto bytes = record.toBytes();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

// An unreadable file gives an empty array, which cannot equal the stored project, so the
// comparison still fails as it should.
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
        // The answer must be queued before the trigger, because the open command asks for the file
        // name while it runs.
        fake.dialogs.openAnswers = {path};
        window.MENUOPEN->trigger();
        window.openSectionView(2);
        QTest::keyClicks(window.Text2, "new words");
        window.menusave->trigger();
    }
    void expectRefusedAndUntouched(const QString &path)
    {
        ASSERT_FALSE(fake.dialogs.messages.empty());
        EXPECT_EQ(fake.dialogs.messages.back().text, "Could not save file by that name");
        EXPECT_TRUE(state.changed);
        EXPECT_EQ(contents(path), existingProject());
    }

    // The window is built on the state and the fakes, so they are declared before it and outlive
    // it.
    ProgramState state;
    FakePlatform fake;
    tallow window{state, fake.platform};
};

// Without a mount, an ordinary user gets the same effect by taking write permission from a
// directory. Root is not bound by permission bits, hence the skip.
TEST_F(FailingDiskTest, ReadOnlyDirectory)
{
    ScratchFileSystem disk(QStringLiteral("1m"));
    QTemporaryDir plain;
    const QString path = disk.mounted() ? disk.filePath("plan.kov") : plain.filePath("plan.kov");
    putProject(path);
    if (disk.mounted())
        ASSERT_TRUE(disk.makeReadOnly());
    else if (::geteuid() != 0)
        QFile::setPermissions(plain.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    else
        GTEST_SKIP() << "root without the right to mount: no way to make a directory read-only";
    openTypeAndSave(path);
    expectRefusedAndUntouched(path);
    // Gives write permission back so that the temporary directory can delete its contents.
    QFile::setPermissions(plain.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// At 4 KiB a page, a 29370-byte project takes 8 of the 10 pages, leaving 2 where a second copy
// would need 8.
TEST_F(FailingDiskTest, FullFileSystem)
{
    // Room for the project, but not for a second copy of it beside.
    ScratchFileSystem disk(QStringLiteral("40k"));
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small file system here";
    const QString path = disk.filePath("plan.kov");
    putProject(path);
    openTypeAndSave(path);
    expectRefusedAndUntouched(path);
}

} // namespace
