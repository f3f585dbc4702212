#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "fakes/OwnRerun.h"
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

#include <sys/stat.h>
#include <unistd.h>

namespace {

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
        m_mounted = ::geteuid() == 0 && run(QStringLiteral("mount"),
                                            {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", m_dir.path()});
    }
    ~ScratchFileSystem()
    {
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
    void expectRefusedAndUntouched(const QString &path)
    {
        ASSERT_FALSE(fake.dialogs.messages.empty());
        EXPECT_EQ(fake.dialogs.messages.back().text, "Could not save file by that name");
        EXPECT_TRUE(state.document.isChanged());
        EXPECT_EQ(contents(path), existingProject());
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

TEST_F(FailingDiskTest, ReadOnlyDirectory)
{
    ScratchFileSystem disk(QStringLiteral("1m"));
    QTemporaryDir plain;
    const QString path = disk.mounted() ? disk.filePath("plan.kov") : plain.filePath("plan.kov");
    putProject(path);
    if (disk.mounted())
        ASSERT_TRUE(disk.makeReadOnly());
    else if (::geteuid() != 0)
        // The file too: a writable file in a read-only folder is saved in place.
        QFile::setPermissions(path, QFileDevice::ReadOwner) &&
            QFile::setPermissions(plain.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    else
        GTEST_SKIP() << "root without the right to mount: no way to make a directory read-only";
    openTypeAndSave(path);
    expectRefusedAndUntouched(path);
    QFile::setPermissions(plain.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
        QProcessEnvironment environment = ownRerunEnvironment();
        environment.insert(QString::fromLatin1(ReadOnlyFolder::variable), folder.folder());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(setpriv, {"--inh-caps=-all", "--bounding-set=-dac_override,-dac_read_search",
                              QCoreApplication::applicationFilePath(),
                              "--gtest_filter=FailingDiskTest.SavesInAReadOnlyFolderWithoutRootsRights"});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
    }
    const QByteArray saved = contents(folder.path());
    EXPECT_EQ(saved.size(), ProjectRecord::fileSize);
    EXPECT_EQ(saved.mid(2172, 9), "new words");
    EXPECT_EQ(saved.mid(12347, 14), "Kept As It Was");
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
    ASSERT_FALSE(probe.open(QIODevice::WriteOnly));
    openTypeAndSave(folder + QStringLiteral("/plan.kov"));
    for (const FakeDialogs::Message &message : fake.dialogs.messages)
        ADD_FAILURE() << message.text.toStdString();
    EXPECT_FALSE(state.document.isChanged());
}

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
