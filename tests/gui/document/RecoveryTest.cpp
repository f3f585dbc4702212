/*
 * Plays through crashes and restarts to check that unsaved work is copied aside, offered at the
 * next start and removed once it is no longer needed. A crash is a MainWindow destroyed without
 * close(), and a restart is a new ProgramState and MainWindow on the same recovery folder,
 * followed by a call to offerRecovery(). Later fixtures put pipes, devices, links or damaged files
 * where the copy, its lock, its name or its folder should be. Dialog answers are queued before the
 * step that asks, and the messages shown gather in one fake platform that all windows of a test
 * share.
 */
#include "fakes/ChildTestRun.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/LoggedWarnings.h"
#include "fakes/MainWindowControls.h"
#include "fakes/NamedPipe.h"
#include "fakes/OddLockFiles.h"
#include "fakes/ProjectFiles.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/document/RecoveryFile.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <QTest>
#include <QTimer>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Keeps the recovery folder empty around every test, because a copy left by one test would be
// offered in the next.
class RecoveryTest : public ::testing::Test
{
protected:
    void SetUp() override { QDir(RecoveryFile::directory()).removeRecursively(); }
    void TearDown() override { QDir(RecoveryFile::directory()).removeRecursively(); }

    // Going back to the main view is the step that writes the copy, so callers find it on disk at
    // once without waiting for the typing pause.
    void typeIntoPlus(MainWindow &window, const char *text)
    {
        openSection(window, 2);
        QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), text);
        window.returnToMainView();
    }
    // A run that typed into Plus and went away without closing, as in a crash.
    void crashAfterTyping(const char *text)
    {
        // The window is destroyed before the state it refers to, and as close() is not called, the
        // removal of the copy at a clean exit does not happen.
        ProgramState state;
        MainWindow window(state, fake.platform);
        typeIntoPlus(window, text);
    }
    // The copies of running or gone instances, not the ones set aside.
    static QStringList copies()
    {
        QStringList live = QDir(RecoveryFile::directory()).entryList({"*.kov"}, QDir::Files);
        // Copies set aside end in .kov too, so the name filter alone would count them as live.
        live.removeIf([](const QString &name) { return name.startsWith("set-aside-"); });
        return live;
    }
    static bool hasCopy() { return !copies().isEmpty(); }
    static int setAsideCopies()
    {
        return int(QDir(RecoveryFile::directory()).entryList({"set-aside-*.kov"}).size());
    }
    // The Plus text a copy holds.
    static QByteArray plusTextOf(const QString &copy)
    {
        QFile file(QDir(RecoveryFile::directory()).filePath(copy));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The text is read straight from its place in the file, not through the program's own
        // reader. It is cut at 40 bytes and stripped of blanks, so an expected text has to be
        // shorter than that.
        return file.readAll().mid(2172, 40).trimmed();
    }

    // Holds the user's own project files, apart from the recovery folder. The fake platform below
    // outlives the windows of a test, so its messages add up over several runs.
    QTemporaryDir dir;
    FakePlatform fake;
};

TEST_F(RecoveryTest, UnsavedWorkComesBackUnderItsName)
{
    {
        ProgramState state;
        MainWindow window(state, fake.platform);
        // The name is set before the typing so that it is stored along with the copy.
        state.document.setFileName(dir.filePath("plan.kov").toStdString());
        typeIntoPlus(window, "typed before the crash");
        EXPECT_TRUE(hasCopy());
        // The window goes away without closing, as in a crash.
    }
    ProgramState state;
    MainWindow window(state, fake.platform);
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    // Creating the window offers nothing by itself; the question comes from this call, and its
    // answer must already be queued.
    state.document.offerRecovery();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "typed before the crash");
    EXPECT_EQ(state.document.fileName(), dir.filePath("plan.kov").toStdString());
    // The text came from the copy and plan.kov was not written, so the document still counts as
    // unsaved.
    EXPECT_TRUE(state.document.isChanged());
    // The restored work is this instance's copy now, and is kept as such.
    ASSERT_EQ(copies().size(), 1);
    EXPECT_EQ(plusTextOf(copies()[0]), "typed before the crash");
}

// What was done before the copy came back is no step of the restored document.
TEST_F(RecoveryTest, ARestoredCopyStartsWithNothingToUndo)
{
    crashAfterTyping("typed before the crash");
    ProgramState state;
    MainWindow window(state, fake.platform);
    // Typing into another section first gives Undo a step, so finding it disabled later is the
    // work of the restore.
    openSection(window, 3);
    QTest::keyClicks(control<LimitedTextBox>(window, "Text3"), "typed now");
    window.returnToMainView();
    QAction *undoItem = control<QAction>(window, "menuundo");
    ASSERT_TRUE(undoItem->isEnabled());
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    state.document.offerRecovery();
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "typed before the crash");
    EXPECT_FALSE(undoItem->isEnabled());
    EXPECT_TRUE(state.document.isChanged());
}

TEST_F(RecoveryTest, NoKeepsTheCopyAsideAndStartsAsUsual)
{
    {
        ProgramState state;
        MainWindow window(state, fake.platform);
        typeIntoPlus(window, "maybe later");
    }
    ProgramState state;
    MainWindow window(state, fake.platform);
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    state.document.offerRecovery();
    // The texts count from 0, so index 1 is section 2, the one typeIntoPlus fills.
    EXPECT_EQ(window.shownDocument().texts[1], "");
    EXPECT_FALSE(state.document.isChanged());
    // Answering No takes the copy out of the live ones but does not delete it: it is found again
    // under its set-aside name.
    EXPECT_FALSE(hasCopy());
    EXPECT_EQ(setAsideCopies(), 1);
}

TEST_F(RecoveryTest, UnansweredQuestionLeavesTheCopyForTheNextStart)
{
    {
        ProgramState state;
        MainWindow window(state, fake.platform);
        typeIntoPlus(window, "from the crash");
    }
    const int setAsideBefore = setAsideCopies();
    {
        ProgramState state;
        MainWindow window(state, fake.platform);
        // NoButton plays a question that goes away without a choice, which must count neither as
        // Yes nor as No.
        fake.dialogs.messageAnswers = {MessageAnswer::NoButton};
        state.document.offerRecovery();
        EXPECT_EQ(window.shownDocument().texts[1], "");
        EXPECT_FALSE(state.document.isChanged());
        // Neither this run's own work nor its clean end touches the copy.
        typeIntoPlus(window, "this run");
        // From here two copies stand side by side, the crashed run's and this run's. The clean
        // close with No must remove the second alone.
        state.document.keepRecoveryCopy();
        fake.dialogs.messageAnswers = {MessageAnswer::No};
        EXPECT_TRUE(window.close());
    }
    EXPECT_EQ(setAsideCopies(), setAsideBefore);
    ProgramState state;
    MainWindow window(state, fake.platform);
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    state.document.offerRecovery();
    // Messages of the earlier run are still in the list, so the newest one is looked at.
    EXPECT_EQ(fake.dialogs.messages.back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "from the crash");
}

// What the graph and item-list windows hold while they are open is unsaved work as well.
TEST_F(RecoveryTest, TheCopyHoldsTheOpenGraphsTextsAndTheNoteBeingTyped)
{
    ProgramState state;
    MainWindow window(state, fake.platform);
    // The item is put into the record before the editor opens, so its list has a row 0 to select.
    state.document.record().itemcount[0] = 1;
    state.document.record().itemname[0][0] = "Ann";
    ProjectionGraphWindow &graph = window.showGraph();
    control<QAction>(graph, "menudesign")->trigger();
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), "Graph title");
    // openItemList does not return while the editor is open, so the steps inside it are scheduled
    // beforehand and run from the editor's own event loop.
    QTimer::singleShot(0, [&state] {
        auto *editor = qobject_cast<ItemListEditor *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        // The note belongs to the selected item, so a row is chosen before typing.
        control<QListWidget>(*editor, "unsortedlist")->setCurrentRow(0);
        QTest::keyClicks(control<LimitedTextBox>(*editor, "Text1"), "note typed");
        // The copy is asked for while the graph and the editor are both still open, before closing
        // could hand over their texts.
        state.document.keepRecoveryCopy();
        editor->close();
    });
    window.openItemList(7);
    graph.close();

    ASSERT_EQ(copies().size(), 1);
    QFile copy(QDir(RecoveryFile::directory()).filePath(copies()[0]));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const QByteArray bytes = copy.readAll();
    // Both texts are looked up by their byte positions in the file, which ties this test to the
    // record's layout on disk.
    EXPECT_EQ(bytes.mid(29312, 40).trimmed(), "Graph title");
    EXPECT_EQ(bytes.mid(12379, 400).trimmed(), "note typed");
}

// Goes through three ways of ending unsaved work: saving it, discarding it with New and discarding
// it on close. The copy is asserted to exist before each one, so that its absence afterwards means
// something.
TEST_F(RecoveryTest, SaveNewAndCleanExitRemoveTheCopy)
{
    ProgramState state;
    auto window = std::make_unique<MainWindow>(state, fake.platform);
    typeIntoPlus(*window, "x");
    ASSERT_TRUE(hasCopy());
    fake.dialogs.saveAnswers = {dir.filePath("saved.kov")};
    control<QAction>(*window, "menusave")->trigger();
    EXPECT_FALSE(hasCopy());

    typeIntoPlus(*window, "y");
    ASSERT_TRUE(hasCopy());
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    control<QAction>(*window, "menunew")->trigger();
    EXPECT_FALSE(hasCopy());

    typeIntoPlus(*window, "z");
    ASSERT_TRUE(hasCopy());
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(hasCopy());
}

TEST_F(RecoveryTest, ANameNoFileCanCarryComesBackUntitled)
{
    {
        ProgramState state;
        MainWindow window(state, fake.platform);
        typeIntoPlus(window, "typed before the crash");
    }
    // Not UTF-8: as a window's text the name would become another file's.
    ASSERT_EQ(copies().size(), 1);
    // The project's name lies beside the copy in a file with the same base name and the extension
    // .name.
    QFile name(QDir(RecoveryFile::directory()).filePath(QString(copies()[0]).replace(".kov", ".name")));
    ASSERT_TRUE(name.exists());
    ASSERT_TRUE(name.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The byte FF cannot occur in UTF-8. The escape ends at the dot, which is no hex digit, so
    // exactly one such byte is written.
    name.write(QFile::encodeName(dir.path()) + "/plan\xFF.kov");
    name.close();

    ProgramState state;
    MainWindow window(state, fake.platform);
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    state.document.offerRecovery();
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "typed before the crash");
    EXPECT_EQ(state.document.fileName(), "-Untitled-");
    fake.dialogs.saveAnswers = {dir.filePath("chosen.kov")};
    control<QAction>(window, "menusave")->trigger();
    // One request shows that Save asked for a name, and the folder listing shows that no file
    // appeared under a garbled version of the stored one.
    EXPECT_EQ(fake.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"chosen.kov"}));
}

TEST_F(RecoveryTest, UnchangedDocumentWritesNoCopyAndStartIsQuiet)
{
    ProgramState state;
    MainWindow window(state, fake.platform);
    openSection(window, 3);
    window.returnToMainView();
    EXPECT_FALSE(hasCopy());
    // With no copy in the folder the start must not ask anything, so no answer is queued.
    state.document.offerRecovery();
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// Describes what stands in the recovery folder in place of a regular file, and under which name.
struct OddCopyCase
{
    const char *name;
    const char *file;
    bool pipe; // else a link to a device
};

void PrintTo(const OddCopyCase &oddCase, std::ostream *out)
{
    *out << oddCase.name;
}

class OddRecoveryCopy : public RecoveryTest, public ::testing::WithParamInterface<OddCopyCase>
{
};

TEST_P(OddRecoveryCopy, IsNeitherOfferedNorReplacedNorMoved)
{
    // SetUp removed the folder and no copy has been written yet, so it has to be made by hand.
    ASSERT_TRUE(QDir().mkpath(RecoveryFile::directory()));
    const QString path = RecoveryFile::directory() + "/" + GetParam().file;
    // A copy left by an instance that is gone, but with something else in place of its record or
    // its name.
    if (!QString(GetParam().file).endsWith(".kov"))
        ProjectFiles::write(RecoveryFile::directory() + "/gone.kov", ProjectRecord());
    const int setAsideBefore = setAsideCopies();
    std::unique_ptr<NamedPipe> pipe;
    if (GetParam().pipe)
        pipe = std::make_unique<NamedPipe>(path.toStdString());
    else
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    {
        ProgramState state;
        MainWindow window(state, fake.platform);
        typeIntoPlus(window, "work");
        fake.dialogs.messageAnswers = {MessageAnswer::No};
        // New, answered with No, removes this run's own copy, so the next run meets just the odd
        // entry.
        control<QAction>(window, "menunew")->trigger();
    }
    ProgramState state;
    MainWindow window(state, fake.platform);
    state.document.offerRecovery();

    EXPECT_EQ(fake.dialogs.messages.size(), 1u) << "only New's save prompt";
    EXPECT_EQ(setAsideCopies(), setAsideBefore);
    const QFileInfo standing(path);
    // QFileInfo follows the link, so this holds for a pipe as well as for a device: the entry
    // exists and is no regular file.
    EXPECT_TRUE(standing.exists() && !standing.isFile());
    if (pipe) {
        EXPECT_FALSE(pipe->readerWaited());
        // Nobody may have waited at either end, since opening a pipe can block a writer as well as
        // a reader.
        EXPECT_FALSE(pipe->writerWaited());
    } else {
        // Removes the link, not the device it points to.
        QFile::remove(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddRecoveryCopy,
                         ::testing::Values(OddCopyCase{"RecordIsAPipe", "gone.kov", true},
                                           OddCopyCase{"RecordIsADevice", "gone.kov", false}),
                         [](const auto &test) { return std::string(test.param.name); });

// A copy left by a run that crashed, and the path of one of its files.
class CrashedCopy : public RecoveryTest
{
protected:
    // Returns the path of the copy's record, name or lock file, depending on the extension. The
    // file itself need not exist; the lock test relies on its absence.
    QString leaveCopy(const char *extension)
    {
        {
            ProgramState state;
            MainWindow window(state, fake.platform);
            state.document.setFileName(dir.filePath("plan.kov").toStdString());
            typeIntoPlus(window, "typed before the crash");
        }
        EXPECT_EQ(copies().size(), 1);
        // value(0) yields an empty string when there is no copy, where indexing would go out of
        // bounds after the failed expectation above.
        return QDir(RecoveryFile::directory()).filePath(copies().value(0).replace(".kov", extension));
    }
    // The copy is offered and comes back; false when it was not offered.
    void expectRestored(const char *fileName)
    {
        ProgramState state;
        MainWindow window(state, fake.platform);
        fake.dialogs.messageAnswers = {MessageAnswer::Yes};
        state.document.offerRecovery();
        ASSERT_EQ(fake.dialogs.messages.size(), 1u) << "the copy was not offered";
        EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "typed before the crash");
        EXPECT_EQ(state.document.fileName(), fileName);
        // A copy that came back must not also have been set aside.
        EXPECT_EQ(setAsideCopies(), 0);
    }
};

// Whatever stands at a gone instance's lock, its copy is offered: nothing there can freeze the
// start or hide the copy.
class OddRecoveryLock : public CrashedCopy, public ::testing::WithParamInterface<OddLockFiles::Case>
{
};

TEST_P(OddRecoveryLock, NeverHidesItsCopy)
{
    const QString lock = leaveCopy(".lock");
    // The path has to be free, because the case puts its own entry there.
    ASSERT_FALSE(QFileInfo::exists(lock));
    ASSERT_TRUE(GetParam().make(lock));
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // throughout the call.
    expectRestored(dir.filePath("plan.kov").toUtf8().constData());
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddRecoveryLock, ::testing::ValuesIn(OddLockFiles::all()),
                         OddLockFiles::nameOf);

struct NameFileCase
{
    const char *name;
    // Gets the path of an intact name file and spoils or replaces it.
    std::function<void(const QString &path)> damage;
};

void PrintTo(const NameFileCase &test, std::ostream *out)
{
    *out << test.name;
}

class DamagedNameFile : public CrashedCopy, public ::testing::WithParamInterface<NameFileCase>
{
};

// The copy without a name it can trust comes back untitled, so Save asks where to write; it is
// neither hidden nor set aside unasked, and the name file is read no further than a name can be long.
TEST_P(DamagedNameFile, LeavesTheCopyUntitled)
{
    const QString name = leaveCopy(".name");
    GetParam().damage(name);
    // Created before the restore, so that the warning logged during it is caught.
    LoggedWarnings warnings;
    expectRestored("-Untitled-");
    EXPECT_TRUE(warnings.contain("no name for the copy")) << warnings.all().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedNameFile,
                         ::testing::ValuesIn(std::vector<NameFileCase>{
                             {"Missing", [](const QString &path) { ASSERT_TRUE(QFile::remove(path)); }},
                             {"Pipe",
                              [](const QString &path) {
                                  ASSERT_TRUE(QFile::remove(path));
                                  // mkfifo fails when the path exists, hence the removal before
                                  // it. With no writer at the pipe, a plain open for reading would
                                  // block the start.
                                  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                              }},
                             {"Directory",
                              [](const QString &path) {
                                  ASSERT_TRUE(QFile::remove(path));
                                  ASSERT_TRUE(QDir().mkdir(path));
                              }},
                             {"LongerThanAnyName",
                              [](const QString &path) {
                                  QFile file(path);
                                  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                  // This makes 4097 bytes. The leading slash gives it the look of
                                  // an absolute path, so its length is what rules it out.
                                  file.write("/" + QByteArray(4096, 'a'));
                              }},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

// A sparse name file of 4 GiB is read no further than a name can be long: the start neither
// takes gigabytes of memory nor seconds, and the copy comes back untitled.
TEST_F(CrashedCopy, AHugeSparseNameFileIsNotReadWhole)
{
    // The rest runs just where the helper returns true; under its memory limit, reading the whole
    // file would fail.
    if (!ChildTestRun::hereWithinOneGigabyte())
        return;
    // The 64-bit type is needed because 4 << 30 is 4294967296, beyond a 32-bit int. Growing a file
    // by resizing adds a hole rather than written data.
    ASSERT_TRUE(QFile::resize(leaveCopy(".name"), qint64(4) << 30));
    LoggedWarnings warnings;
    expectRestored("-Untitled-");
    EXPECT_TRUE(warnings.contain("no name for the copy")) << warnings.all().toStdString();
}

struct FolderCase
{
    const char *name;
    // Puts something in place of the recovery folder; `elsewhere` is another folder of the user's.
    std::function<bool(const QString &recovery, const QString &elsewhere)> make;
};

void PrintTo(const FolderCase &test, std::ostream *out)
{
    *out << test.name;
}

class OddRecoveryFolder : public RecoveryTest, public ::testing::WithParamInterface<FolderCase>
{
};

// No copy can be written: the user is told once, at the typing pause, that only Save keeps the
// work. Nothing is written into, or changes the mode of, a folder the program did not make.
TEST_P(OddRecoveryFolder, SaysOnceThatTheWorkCannotBeCopied)
{
    QTemporaryDir elsewhere;
    // This is mode 0705. It differs from the 0700 the program gives its own recovery folder, so
    // tightening the rights of this folder would show.
    ASSERT_TRUE(QFile::setPermissions(elsewhere.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                            QFileDevice::ExeOther));
    // Just the parent is created, as the case needs the recovery path itself to be free.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(RecoveryFile::directory()).absolutePath()));
    ASSERT_TRUE(GetParam().make(RecoveryFile::directory(), elsewhere.path()));
    const QFileDevice::Permissions mode = QFileInfo(elsewhere.path()).permissions();
    ProgramState state;
    MainWindow window(state, fake.platform);
    openSection(window, 2);
    // Two rounds of typing, each followed by a wait longer than the one-second pause, give the
    // program two occasions to complain. A single message must come of them.
    for (const char *text : {"first", " second"}) {
        QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), text);
        QTest::qWait(1500);
    }
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text.toStdString(),
              "Unsaved work cannot be copied aside: " + RecoveryFile::directory().toStdString() +
                  " is not a folder of this user. Save to keep it.");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_EQ(QFileInfo(elsewhere.path()).permissions(), mode);
    // TearDown clears a folder, so the file, pipe or link is removed here. For the link this takes
    // the link itself and leaves the folder behind it.
    QFile::remove(RecoveryFile::directory());
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddRecoveryFolder,
                         ::testing::ValuesIn(std::vector<FolderCase>{
                             {"File",
                              [](const QString &recovery, const QString &) {
                                  return ProjectFiles::write(recovery, ProjectRecord()) == recovery &&
                                         QFileInfo(recovery).isFile();
                              }},
                             {"Fifo",
                              [](const QString &recovery, const QString &) {
                                  return ::mkfifo(QFile::encodeName(recovery).constData(), 0600) == 0;
                              }},
                             {"LinkToAnotherFolder",
                              [](const QString &recovery, const QString &elsewhere) {
                                  // The first argument is the target and the second the place of
                                  // the link.
                                  return QFile::link(elsewhere, recovery);
                              }},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

// A folder of the user's that the program finds there keeps its mode.
TEST_F(RecoveryTest, AnExistingFolderKeepsItsMode)
{
    ASSERT_TRUE(QDir().mkpath(RecoveryFile::directory()));
    const QByteArray folder = QFile::encodeName(RecoveryFile::directory());
    // 0750 differs from the 0700 of a folder the program makes itself, so a forced mode would be
    // noticed.
    ASSERT_EQ(::chmod(folder.constData(), 0750), 0);
    RecoveryFile copy;
    ASSERT_TRUE(copy.write(ProjectRecord(), "/home/plan.kov"));
    struct stat status
    {
    };
    ASSERT_EQ(::stat(folder.constData(), &status), 0);
    // The mask drops the file type bits and keeps the permissions with the set-ID and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0750u);
}

// Typing and then a crash: the copy is there about a second after the last key, with no view
// switch to write it.
TEST_F(RecoveryTest, TheCopyFollowsTypingWhenItPauses)
{
    ProgramState state;
    MainWindow window(state, fake.platform);
    openSection(window, 2);
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), "fresh words");
    // The wait runs the event loop, without which no timer could fire. It ends as soon as a copy
    // exists; 3000 ms is the upper limit for a delay of about one second.
    ASSERT_TRUE(QTest::qWaitFor(hasCopy, 3000));
    EXPECT_EQ(plusTextOf(copies()[0]), "fresh words");
}

TEST_F(RecoveryTest, TheCopyAndItsFolderAreTheUsersAlone)
{
    // With this mask, files and folders made with default rights would come out as 0644 and 0755,
    // so the modes expected below have to be asked for by the program. The mask belongs to the
    // whole process and is put back right after the copy is written.
    const mode_t saved = ::umask(022);
    ProgramState state;
    MainWindow window(state, fake.platform);
    typeIntoPlus(window, "private");
    ::umask(saved);
    const auto modeOf = [](const QString &path) {
        struct stat status
        {
        };
        // lstat looks at the entry itself, so a link would not pass with the mode of its target.
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(RecoveryFile::directory()), 0700u);
    ASSERT_EQ(copies().size(), 1);
    const QString copy = QDir(RecoveryFile::directory()).filePath(copies()[0]);
    EXPECT_EQ(modeOf(copy), 0600u);
    // Cutting "kov" off and adding "name" leads from the record to the name file beside it.
    EXPECT_EQ(modeOf(copy.chopped(3) + "name"), 0600u);
}

// Two instances at once: neither is offered, moves or deletes the other's copy; once one is
// gone, only its copy is offered.
TEST_F(RecoveryTest, OnlyCopiesOfInstancesThatAreGoneAreOffered)
{
    // Held by pointers so that this instance can end in the middle of the test while the second
    // one lives on.
    auto firstState = std::make_unique<ProgramState>();
    auto first = std::make_unique<MainWindow>(*firstState, fake.platform);
    typeIntoPlus(*first, "first instance");
    ASSERT_EQ(copies().size(), 1);
    const QString firstCopy = copies()[0];

    ProgramState secondState;
    MainWindow second(secondState, fake.platform);
    // The first instance is still running, so its copy must be passed over without a question.
    secondState.document.offerRecovery();
    EXPECT_TRUE(fake.dialogs.messages.empty());
    typeIntoPlus(second, "second instance");
    ASSERT_EQ(copies().size(), 2);
    fake.dialogs.saveAnswers = {dir.filePath("second.kov")};
    control<QAction>(second, "menusave")->trigger();
    // Saving in the second instance removes its own copy and leaves the first one's in place.
    EXPECT_EQ(copies(), QStringList{firstCopy});
    EXPECT_EQ(plusTextOf(firstCopy), "first instance");
    // Gives the second instance a live copy again, so that two are in the folder when the third
    // one starts.
    typeIntoPlus(second, " again");

    // The first goes away without closing, as in a crash.
    first.reset();
    // The state goes after the window, which refers to it.
    firstState.reset();
    ProgramState thirdState;
    MainWindow third(thirdState, fake.platform);
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    thirdState.document.offerRecovery();
    // One question in all: the copy of the second instance, which is still running, is not
    // offered.
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(control<LimitedTextBox>(third, "Text2")->toPlainText(), "first instance");
    EXPECT_EQ(control<LimitedTextBox>(second, "Text2")->toPlainText(), "second instance again");
    ASSERT_EQ(copies().size(), 2);
    // The two copies are now the second instance's and the third's. The restored work has moved to
    // a copy of the third's own, and the file of the gone instance is no longer there.
    EXPECT_FALSE(copies().contains(firstCopy));
}

} // namespace
