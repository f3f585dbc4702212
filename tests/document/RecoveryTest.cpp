/*
 * Follows the recovery copy of unsaved work through its life: written once typed text is left for
 * the main view, offered at the next start, and removed by save, New or a normal close. A crash is
 * played by destroying a window without closing it, and a second window with a new state then
 * stands for the next start. The copy on disk is what links the two, while the fake dialogs are
 * shared and gather the messages of both. The last tests put pipes and a device link in the copy's
 * place.
 */
#include "app/ProgramState.h"
#include "document/FileCommands.h"
#include "document/RecoveryFile.h"
#include "document/RecoveryKeeper.h"
#include "fakes/FakePlatform.h"
#include "fakes/NamedPipe.h"
#include "mainwindow/tallow.h"
#include "platform/LimitedTextBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RecoveryTest : public ::testing::Test
{
protected:
    // The copy lies at a fixed place that does not depend on the test's own directory, so it is
    // cleared on both sides of a test to keep one from seeing another's work.
    void SetUp() override { RecoveryFile::remove(); }
    void TearDown() override { RecoveryFile::remove(); }

    // The return to the main view belongs to the step: the tests look for the copy right after it.
    void typeIntoPlus(tallow &window, const char *text)
    {
        window.openSectionView(2);
        QTest::keyClicks(window.Text2, text);
        window.returnToMainView();
    }
    // The hyphen in the pattern leaves out the current copy, recovery.kov.
    int setAsideCopies() { return int(QDir(RecoveryFile::directory()).entryList({"recovery-*.kov"}).size()); }

    QTemporaryDir dir;
    FakePlatform fake;
};

TEST_F(RecoveryTest, UnsavedWorkComesBackUnderItsName)
{
    {
        ProgramState state;
        tallow window(state, fake.platform);
        state.currentFileName = dir.filePath("plan.kov").toStdString();
        typeIntoPlus(window, "typed before the crash");
        EXPECT_TRUE(RecoveryFile::exists());
        // The window goes away without closing, as in a crash.
    }
    ProgramState state;
    tallow window(state, fake.platform);
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    window.fileCommands().offerRecovery();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(window.Text2->toPlainText(), "typed before the crash");
    EXPECT_EQ(state.currentFileName, dir.filePath("plan.kov").toStdString());
    EXPECT_TRUE(state.changed);
}

TEST_F(RecoveryTest, NoKeepsTheCopyAsideAndStartsAsUsual)
{
    {
        ProgramState state;
        tallow window(state, fake.platform);
        typeIntoPlus(window, "maybe later");
    }
    ProgramState state;
    tallow window(state, fake.platform);
    // Declining must not destroy the work: the current copy goes, but one set-aside file appears
    // in its place.
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    window.fileCommands().offerRecovery();
    EXPECT_EQ(window.Text2->toPlainText(), "");
    EXPECT_FALSE(state.changed);
    EXPECT_FALSE(RecoveryFile::exists());
    EXPECT_EQ(setAsideCopies(), 1);
}

TEST_F(RecoveryTest, SaveNewAndCleanExitRemoveTheCopy)
{
    ProgramState state;
    auto window = std::make_unique<tallow>(state, fake.platform);
    typeIntoPlus(*window, "x");
    ASSERT_TRUE(RecoveryFile::exists());
    // The document has no name yet, so the save command asks for one and takes this answer.
    fake.dialogs.saveAnswers = {dir.filePath("saved.kov")};
    window->menusave->trigger();
    EXPECT_FALSE(RecoveryFile::exists());

    typeIntoPlus(*window, "y");
    ASSERT_TRUE(RecoveryFile::exists());
    // No declines saving, so New discards the text, and its recovery copy has to go with it.
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    window->menunew->trigger();
    EXPECT_FALSE(RecoveryFile::exists());

    typeIntoPlus(*window, "z");
    ASSERT_TRUE(RecoveryFile::exists());
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(RecoveryFile::exists());
}

TEST_F(RecoveryTest, UnchangedDocumentWritesNoCopyAndStartIsQuiet)
{
    ProgramState state;
    tallow window(state, fake.platform);
    // Opening a view and leaving it without typing must not count as a change.
    window.openSectionView(3);
    window.returnToMainView();
    EXPECT_FALSE(RecoveryFile::exists());
    window.fileCommands().offerRecovery();
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

struct OddCopyCase
{
    const char *name;
    const char *file;
    bool pipe; // else a link to a device
};

// Found by GoogleTest through the argument's namespace, so a failure shows the case's name instead
// of its raw bytes.
void PrintTo(const OddCopyCase &oddCase, std::ostream *out)
{
    *out << oddCase.name;
}

class OddRecoveryCopy : public RecoveryTest, public ::testing::WithParamInterface<OddCopyCase>
{
};

// Opening a pipe normally waits for the other end, and /dev/zero never runs out, so code that
// treats these as ordinary files could hang the program. Typing, New and the next start each get a
// chance to touch the odd file.
TEST_P(OddRecoveryCopy, IsNeitherOfferedNorReplacedNorMoved)
{
    ASSERT_TRUE(QDir().mkpath(RecoveryFile::directory()));
    const QString path = RecoveryFile::directory() + "/" + GetParam().file;
    // Compared with the count afterwards, so set-aside copies that were there before do not
    // matter.
    const int setAsideBefore = setAsideCopies();
    std::unique_ptr<NamedPipe> pipe;
    if (GetParam().pipe)
        pipe = std::make_unique<NamedPipe>(path.toStdString());
    else
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    {
        ProgramState state;
        tallow window(state, fake.platform);
        typeIntoPlus(window, "work");
        fake.dialogs.messageAnswers = {MessageAnswer::No};
        window.menunew->trigger();
    }
    ProgramState state;
    tallow window(state, fake.platform);
    window.fileCommands().offerRecovery();

    EXPECT_EQ(fake.dialogs.messages.size(), 1u) << "only New's save prompt";
    EXPECT_EQ(setAsideCopies(), setAsideBefore);
    // QFileInfo follows links, so the device link is judged by its target: it exists but is no
    // regular file. A regular file here would mean the odd one was replaced.
    const QFileInfo standing(path);
    EXPECT_TRUE(standing.exists() && !standing.isFile());
    if (pipe) {
        EXPECT_FALSE(pipe->readerWaited());
        EXPECT_FALSE(pipe->writerWaited());
    } else {
        // Removes the link itself, not the device it points to.
        QFile::remove(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddRecoveryCopy,
                         ::testing::Values(OddCopyCase{"RecordIsAPipe", "recovery.kov", true},
                                           OddCopyCase{"NameIsAPipe", "recovery.name", true},
                                           OddCopyCase{"RecordIsADevice", "recovery.kov", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
