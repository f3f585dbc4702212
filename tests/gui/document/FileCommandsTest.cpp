/*
 * Drives the main window's New, Open, Save, Save As and Exit as a user would and checks the files,
 * questions and state they leave. Tests queue answers in the fake dialogs, trigger a menu action,
 * and then read the recorded requests and messages, the controls and the document. A file dialog
 * that finds no queued answer counts as cancelled, so the number of answers decides how a command
 * ends. Expected files are built straight from ProjectRecord or read at fixed byte offsets, which
 * keeps the checks apart from the window's own loading.
 */
#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/document/RecoveryFile.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray recordBytes(const ProjectRecord &record)
{
    const auto bytes = record.toBytes();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

class FileCommandsTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    Document &commands() { return state.document; }

    // Types by key events, so the box handles the text as it would real typing. The text is split
    // at each newline and Return is pressed between the pieces: "a\nb" becomes a, Return, b.
    void typeInto(int section, const QString &text)
    {
        // A section is opened from the main view, so an open text view is left first.
        if (window.isTextViewOpen())
            window.returnToMainView();
        openSection(window, section);
        const QStringList lines = text.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(sectionBox(window, section), Qt::Key_Return);
            QTest::keyClicks(sectionBox(window, section), lines[i]);
        }
    }

    // Queues one answer, then saves. The answer is used when the save asks for a name; for a
    // document that already has one it would stay queued for a later dialog.
    void saveAs(const QString &name)
    {
        fake.dialogs.saveAnswers.push_back(name);
        control<QAction>(window, "menusave")->trigger();
    }

    QTemporaryDir dir;
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

TEST_F(FileCommandsTest, NewDocumentSavedWithoutEditsIsTheDefaultRecord)
{
    saveAs(path("new.kov"));
    const QByteArray bytes = fileBytes(path("new.kov"));
    ASSERT_EQ(bytes.size(), 29370);
    EXPECT_EQ(bytes, recordBytes(ProjectRecord()));
    // The stored review is compared without padding, so this holds only while the default review
    // fills its 80 bytes exactly.
    EXPECT_EQ(bytes.mid(12251, 80), QByteArray(ProjectRecord().review.c_str()));
    EXPECT_EQ(state.document.fileName(), path("new.kov").toStdString());
    EXPECT_TRUE(fake.dialogs.messages.empty());
    ASSERT_EQ(fake.dialogs.saveRequests.size(), 1u);
    const FileDialogSettings &settings = fake.dialogs.saveRequests.front();
    EXPECT_EQ(settings.initialName, "*.kov");
    EXPECT_EQ(settings.defaultExtension, "KOV");
    EXPECT_EQ(settings.title, "Tallowby Save File");
    EXPECT_EQ(settings.filter, "KOV|*.kov");
    EXPECT_TRUE(settings.confirmOverwrite);
}

TEST_F(FileCommandsTest, SaveAndOpenRoundTripTheControls)
{
    // 1000 and 998 characters leave exactly two of the section's 2000 bytes for the line break, so
    // the field is filled to its end.
    typeInto(2, QString(1000, 'a') + "\n" + QString(998, 'b'));
    typeInto(3, QString(1999, 'c'));
    // Fields are padded with blanks in the file, so typed blanks at the end cannot be told from
    // padding and are gone after opening.
    typeInto(4, "ends in blanks   ");
    control<QScrollBar>(window, "HScroll1")->setValue(42);
    saveAs(path("plan.kov"));
    EXPECT_FALSE(state.document.isChanged());
    // Section 3 starts at 4172: 1999 typed characters leave room for one padding blank.
    EXPECT_EQ(fileBytes(path("plan.kov")).mid(4172, 2000), QByteArray(1999, 'c') + ' ');

    // New resets the controls first, so the values checked after opening must come from the file
    // and not be left over from the typing.
    fake.dialogs.messageAnswers.clear();
    control<QAction>(window, "menunew")->trigger();
    EXPECT_EQ(window.shownDocument().texts[1], "");
    EXPECT_EQ(control<QScrollBar>(window, "HScroll1")->value(), 100);

    fake.dialogs.openAnswers.push_back(path("plan.kov"));
    control<QAction>(window, "MENUOPEN")->trigger();
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(),
              QString(1000, 'a') + "\n" + QString(998, 'b'));
    EXPECT_EQ(control<LimitedTextBox>(window, "Text3")->toPlainText(), QString(1999, 'c'));
    EXPECT_EQ(control<LimitedTextBox>(window, "Text4")->toPlainText(), "ends in blanks");
    EXPECT_EQ(control<QScrollBar>(window, "HScroll1")->value(), 42);
    EXPECT_FALSE(state.document.isChanged());
    EXPECT_EQ(state.document.fileName(), path("plan.kov").toStdString());
    ASSERT_EQ(fake.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.openRequests.front().initialName, "*.KOV");
    EXPECT_EQ(fake.dialogs.openRequests.front().title, "Tallowby Open File");
    EXPECT_FALSE(fake.dialogs.openRequests.front().confirmOverwrite);
}

TEST_F(FileCommandsTest, OpenShowsTheFileValues)
{
    ProjectRecord record;
    record.company = "Acme";
    record.sectionname(2) = "Go&als";
    record.sectionname(8) = "Tas&ks";
    record.yourname = "Ann";
    record.confidence(1) = 0;
    record.projecttitle = "Moon";
    writeBytes(path("acme.kov"), recordBytes(record));
    fake.dialogs.openAnswers.push_back(path("acme.kov"));
    control<QAction>(window, "MENUOPEN")->trigger();
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Acme");
    EXPECT_EQ(control<QPushButton>(window, "Command2")->text(), "Go&als");
    EXPECT_EQ(control<QAction>(window, "menutodo")->text(), "Tas&ks");
    EXPECT_EQ(control<QLabel>(window, "Label17")->text(), "by Ann");
    EXPECT_EQ(control<QLabel>(window, "ideatitle")->text(), "Moon");
    EXPECT_EQ(control<QLabel>(window, "Label5")->text().trimmed(), "88");
}

struct RefusedCase
{
    const char *name;
    QByteArray bytes;
    const char *message;
};

// Takes its parameter from WithParamInterface, since TestWithParam would bring in a second
// ::testing::Test base beside the one of FileCommandsTest.
class RefusedFileTest : public FileCommandsTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedFileTest, LeavesTheDocumentAsItWas)
{
    writeBytes(path("bad.kov"), GetParam().bytes);
    // The typing makes the document changed, so Open first asks whether to save. No lets it go on
    // to the file, and the refusal is then the second message.
    typeInto(2, "unsaved work");
    fake.dialogs.messageAnswers.push_back(MessageAnswer::No);
    fake.dialogs.openAnswers.push_back(path("bad.kov"));
    control<QAction>(window, "MENUOPEN")->trigger();

    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text, GetParam().message);
    EXPECT_EQ(fake.dialogs.messages[1].icon, MessageIcon::Stop);
    EXPECT_EQ(fake.dialogs.messages[1].buttons, MessageButtons::Ok);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "unsaved work");
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(state.document.fileName(), "-Untitled-");
    // Only a file that was opened is offered again by the history.
    EXPECT_TRUE(state.history.entries().empty());

    // The refused file's first bytes never reach the record.
    saveAs(path("after.kov"));
    // The wrongByteOrder case tells the two apart: the refused file starts with 12 F0, the saved
    // one must start with F0 12.
    EXPECT_EQ(fileBytes(path("after.kov")).left(2), QByteArray("\xF0\x12"));
}

// Keeps the full length, so that the first two bytes are the sole reason for the refusal.
QByteArray swappedMark()
{
    QByteArray bytes = recordBytes(ProjectRecord());
    bytes[0] = '\x12';
    bytes[1] = '\xF0';
    return bytes;
}

// 29369 is one byte less than a record. The messages differ by one capital: a wrong length gives
// "file", a wrong mark "File".
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(RefusedCase{"empty", QByteArray(), "Invalid file format"},
                      RefusedCase{"short", recordBytes(ProjectRecord()).left(29369), "Invalid file format"},
                      RefusedCase{"wrongByteOrder", swappedMark(), "Invalid File format"}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(FileCommandsTest, UnreadableHandOverIsRefusedWithoutADialog)
{
    // openFile() takes the name directly, so the refusal must come without an open request, and
    // without the "File not found" that a missing name gets in the dialog.
    state.document.openFile(path("missing.kov"));
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Invalid file format");
    EXPECT_TRUE(fake.dialogs.openRequests.empty());
}

TEST_F(FileCommandsTest, OpenDialogRetriesOnMissingFileAndBadExtension)
{
    // plan.txt holds a valid record, so its extension is the one thing wrong with it.
    writeBytes(path("plan.txt"), recordBytes(ProjectRecord()));
    writeBytes(path("good.KoV"), recordBytes(ProjectRecord()));
    // Each refused name brings a message and a new dialog, which takes the next answer. The third
    // is accepted because the case of the extension does not matter.
    fake.dialogs.openAnswers = {path("nothing.kov"), path("plan.txt"), path("good.KoV")};
    control<QAction>(window, "MENUOPEN")->trigger();
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "File not found");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(fake.dialogs.messages[1].text, "Must be .KOV extension");
    EXPECT_EQ(fake.dialogs.messages[1].icon, MessageIcon::Stop);
    EXPECT_EQ(state.document.fileName(), path("good.KoV").toStdString());
}

TEST_F(FileCommandsTest, SaveDialogRetriesOnBadExtensionAndCancelKeepsUntitled)
{
    typeInto(5, "x");
    // The last extension counts: .kov in the middle does not make the name acceptable. With no
    // second answer queued, the repeated dialog is cancelled.
    fake.dialogs.saveAnswers = {path("plan.kov.txt")};
    control<QAction>(window, "menusave")->trigger();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Must be .KOV extension");
    EXPECT_EQ(fake.dialogs.saveRequests.size(), 2u); // asked again, then cancelled
    EXPECT_EQ(state.document.fileName(), "-Untitled-");
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_FALSE(window.isTextViewOpen());
}

TEST_F(FileCommandsTest, FailedSaveKeepsNameAndChangedFlag)
{
    typeInto(2, "x");
    // The folders do not exist, so the write fails, and the system's reason follows the fixed text
    // on a line of its own.
    saveAs(dir.filePath("no/such/dir/plan.kov"));
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Could not save file by that name\r\nNo such file or directory");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(state.document.fileName(), "-Untitled-");
    EXPECT_TRUE(state.document.isChanged());
}

// A folder that has gone: the user chooses another place, or keeps the work unsaved.
TEST_F(FileCommandsTest, AFailedSaveOffersTheSaveDialog)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("gone"));
    const QString lost = dir.filePath("gone/plan.kov");
    // This first save must succeed, so that the document has a name and the later failure is one
    // of saving to a known place.
    saveAs(lost);
    ASSERT_TRUE(QDir(dir.filePath("gone")).removeRecursively());
    typeInto(2, "kept");
    fake.dialogs.saveAnswers = {std::nullopt};
    control<QAction>(window, "menusave")->trigger();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Could not save file by that name\r\nNo such file or directory");
    // The first request belongs to the original save; the second follows the failed one and starts
    // from the lost name.
    ASSERT_EQ(fake.dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(fake.dialogs.saveRequests[1].initialName, lost);
    EXPECT_EQ(fake.dialogs.saveRequests[1].title, "Tallowby Save File");
    EXPECT_TRUE(fake.dialogs.saveRequests[1].confirmOverwrite);
    EXPECT_EQ(state.document.fileName(), lost.toStdString());
    EXPECT_TRUE(state.document.isChanged());

    // Yes at the Exit question, the same failure, another name: the work is saved there.
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    fake.dialogs.saveAnswers = {path("elsewhere.kov")};
    EXPECT_TRUE(window.close());
    EXPECT_EQ(fake.dialogs.messages.back().text,
              "Could not save file by that name\r\nNo such file or directory");
    EXPECT_EQ(fileBytes(path("elsewhere.kov")).mid(2172, 4), QByteArray("kept"));
    EXPECT_EQ(state.document.fileName(), path("elsewhere.kov").toStdString());
    EXPECT_FALSE(state.document.isChanged());
}

TEST_F(FileCommandsTest, AFailedSaveWhoseDialogIsCancelledKeepsTheProgramRunning)
{
    typeInto(2, "x");
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    // The first name cannot be written and the second dialog is cancelled. Closing after that
    // would lose the work, so close() must return false.
    fake.dialogs.saveAnswers = {dir.filePath("no/such/dir/plan.kov"), std::nullopt};
    EXPECT_FALSE(window.close());
    EXPECT_EQ(fake.dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(fake.dialogs.saveRequests[1].initialName, dir.filePath("no/such/dir/plan.kov"));
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "x");
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(state.document.fileName(), "-Untitled-");
}

TEST_F(FileCommandsTest, SaveAsAlwaysAsksStartingFromTheDocumentsName)
{
    ASSERT_EQ(control<QAction>(window, "menusaveas")->text(), "Save &As...");
    // A desktop without a standard key for Save As gives an empty list, and Ctrl+Shift+S is
    // expected then.
    const QList<QKeySequence> desktops = QKeySequence::keyBindings(QKeySequence::SaveAs);
    EXPECT_EQ(control<QAction>(window, "menusaveas")->shortcut(),
              desktops.isEmpty() ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) : desktops.front());
    saveAs(path("plan.kov"));
    typeInto(2, "second version");
    // copy.txt is refused for its extension and copy.kov accepted, so with the first save there
    // are three requests, and index 1 is the first one made by Save As.
    fake.dialogs.saveAnswers = {path("copy.txt"), path("copy.kov")};
    control<QAction>(window, "menusaveas")->trigger();
    EXPECT_FALSE(window.isTextViewOpen());
    ASSERT_EQ(fake.dialogs.saveRequests.size(), 3u);
    const FileDialogSettings &asked = fake.dialogs.saveRequests[1];
    EXPECT_EQ(asked.initialName, path("plan.kov"));
    EXPECT_EQ(asked.title, "Tallowby Save File");
    EXPECT_EQ(asked.filter, "KOV|*.kov");
    EXPECT_EQ(asked.defaultExtension, "KOV");
    EXPECT_TRUE(asked.confirmOverwrite);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Must be .KOV extension");
    EXPECT_EQ(fileBytes(path("copy.kov")).mid(2172, 14), QByteArray("second version"));
    // The earlier file was saved before the typing, so its section 2 is still 14 blanks: Save As
    // must not touch it.
    EXPECT_EQ(fileBytes(path("plan.kov")).mid(2172, 14), QByteArray(14, ' '));
    EXPECT_EQ(state.document.fileName(), path("copy.kov").toStdString());
    EXPECT_FALSE(state.document.isChanged());

    // Cancelled, nothing changes; untitled, it starts from the pattern as Save does.
    typeInto(2, "!");
    control<QAction>(window, "menusaveas")->trigger();
    EXPECT_EQ(state.document.fileName(), path("copy.kov").toStdString());
    EXPECT_TRUE(state.document.isChanged());
    // The "!" is still unsaved, so New asks; No discards it and the document is untitled again.
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    control<QAction>(window, "menunew")->trigger();
    control<QAction>(window, "menusaveas")->trigger();
    EXPECT_EQ(fake.dialogs.saveRequests.back().initialName, "*.kov");
    EXPECT_EQ(state.document.fileName(), "-Untitled-");
}

TEST_F(FileCommandsTest, NamedDocumentSavesWithoutDialogEvenWhenTheFileWasDeleted)
{
    saveAs(path("plan.kov"));
    // The folder remains, so the file can be made afresh under the same name.
    QFile::remove(path("plan.kov"));
    typeInto(2, "x");
    control<QAction>(window, "menusave")->trigger();
    EXPECT_EQ(fake.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(fileBytes(path("plan.kov")).size(), 29370);
}

TEST_F(FileCommandsTest, SavePromptTexts)
{
    saveAs(path("plan.kov"));
    typeInto(2, "x");
    // One answer per command. The two cancels must leave the change in place, or the next command
    // would not ask; the No comes last because it lets the window close.
    fake.dialogs.messageAnswers = {MessageAnswer::Cancel, MessageAnswer::Cancel, MessageAnswer::No};
    control<QAction>(window, "menunew")->trigger();
    control<QAction>(window, "MENUOPEN")->trigger();
    window.close();
    ASSERT_EQ(fake.dialogs.messages.size(), 3u);
    // New's text has a blank before the line break, the other two have none. The name is shown
    // without its folder.
    EXPECT_EQ(fake.dialogs.messages[0].text, "Data has changed. \r\nSave   plan.kov ?");
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(fake.dialogs.messages[1].text, "Data has changed.\r\nSave   plan.kov ?");
    EXPECT_EQ(fake.dialogs.messages[1].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(fake.dialogs.messages[2].text, "Data has changed.\r\nSave   plan.kov ?");
    EXPECT_EQ(fake.dialogs.messages[2].buttons, MessageButtons::YesNo);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "x");
}

TEST_F(FileCommandsTest, UnchangedDocumentIsNeverPrompted)
{
    control<QAction>(window, "menunew")->trigger();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// Answering Yes and then not saving must not throw the work away.
TEST_F(FileCommandsTest, YesWithoutASaveKeepsTheDocument)
{
    typeInto(2, "precious");
    // Three commands follow, each answered Yes and then cancelled at the save dialog, for which
    // nothing is queued.
    fake.dialogs.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes};
    control<QAction>(window, "menunew")->trigger(); // the save dialog is cancelled
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "precious");
    // This answer must not be used: when the save does not happen, Open must stop before it asks
    // for a file.
    fake.dialogs.openAnswers.push_back(path("other.kov"));
    control<QAction>(window, "MENUOPEN")->trigger();
    EXPECT_EQ(fake.dialogs.openRequests.size(), 0u);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "precious");
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(state.document.isChanged());

    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    fake.dialogs.saveAnswers.push_back(path("kept.kov"));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(fileBytes(path("kept.kov")).mid(2172, 8), QByteArray("precious"));
}

// Esc or the close box at a save question: how the command was started, and what it is.
struct UnansweredCase
{
    const char *name;
    // A plain function pointer, so the cases can be lambdas without captures; the path of the
    // second project is passed in for the two cases that open it by name.
    void (*command)(MainWindow &window, const QString &other);
};

class UnansweredPromptTest : public FileCommandsTest, public ::testing::WithParamInterface<UnansweredCase>
{
protected:
    static bool hasRecoveryCopy()
    {
        return !QDir(RecoveryFile::directory()).entryList({"*.kov"}, QDir::Files).isEmpty();
    }
};

TEST_P(UnansweredPromptTest, EndsTheCommandWithTheWorkIntact)
{
    const QString other = path("other.kov");
    writeBytes(other, recordBytes(ProjectRecord()));
    // Copies left by earlier tests would make the checks below pass by themselves.
    QDir(RecoveryFile::directory()).removeRecursively();
    // Saved before the typing, so plan.kov holds the default record, and a write during the
    // command would show as a difference.
    saveAs(path("plan.kov"));
    typeInto(2, "unsaved work");
    window.returnToMainView();
    ASSERT_TRUE(hasRecoveryCopy());

    // NoButton stands for a question closed without a choice. It must act as a cancel, even on
    // Exit, whose question has no Cancel button.
    fake.dialogs.messageAnswers = {MessageAnswer::NoButton};
    GetParam().command(window, other);

    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_TRUE(fake.dialogs.messages[0].text.startsWith("Data has changed."));
    // The one save request is from saveAs above, so the command itself opened no file dialog.
    EXPECT_TRUE(fake.dialogs.saveRequests.size() == 1u && fake.dialogs.openRequests.empty());
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "unsaved work");
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(state.document.fileName(), path("plan.kov").toStdString());
    EXPECT_EQ(fileBytes(path("plan.kov")), recordBytes(ProjectRecord()));
    EXPECT_TRUE(hasRecoveryCopy());
    EXPECT_TRUE(state.history.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnansweredPromptTest,
    ::testing::Values(
        UnansweredCase{"Exit", [](MainWindow &window, const QString &) { EXPECT_FALSE(window.close()); }},
        UnansweredCase{"New", [](MainWindow &window,
                                 const QString &) { control<QAction>(window, "menunew")->trigger(); }},
        UnansweredCase{"Open", [](MainWindow &window,
                                  const QString &) { control<QAction>(window, "MENUOPEN")->trigger(); }},
        // A file from outside waits until the window is shown.
        UnansweredCase{"HandedOver",
                       [](MainWindow &window, const QString &other) {
                           window.show();
                           window.openFromOutside(other);
                       }},
        UnansweredCase{"HistoryChoice",
                       [](MainWindow &window, const QString &other) {
                           window.show();
                           // Posted before controlReturned(), so the request is already waiting
                           // when control comes back to the window.
                           window.postRequest(Request::openFile(other.toStdString()));
                           window.controlReturned();
                       }}),
    [](const auto &test) { return std::string(test.param.name); });

// A pattern typed into a file dialog, or the pre-filled "*.kov" left there, filters its list.
TEST_F(FileCommandsTest, AWildcardNameIsAFilterNeverAFile)
{
    typeInto(2, "x");
    // Each pattern brings the dialog back with that pattern as its starting name and without a
    // message; nullopt ends the loop.
    fake.dialogs.saveAnswers = {path("*.kov"), path("plan?.kov"), std::nullopt};
    control<QAction>(window, "menusave")->trigger();
    ASSERT_EQ(fake.dialogs.saveRequests.size(), 3u);
    EXPECT_EQ(fake.dialogs.saveRequests[1].initialName, path("*.kov"));
    EXPECT_EQ(fake.dialogs.saveRequests[2].initialName, path("plan?.kov"));
    EXPECT_EQ(fake.dialogs.saveRequests[2].title, "Tallowby Save File");

    // A real, valid project under the literal name *.kov: taken as a name it would open, so the
    // unchanged text below shows that the pattern was treated as a filter.
    writeBytes(path("*.kov"), recordBytes(ProjectRecord()));
    // Answers Open's question about the unsaved x, which is the one message counted below.
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    fake.dialogs.openAnswers = {path("*.kov"), std::nullopt};
    control<QAction>(window, "MENUOPEN")->trigger();
    ASSERT_EQ(fake.dialogs.openRequests.size(), 2u);
    EXPECT_EQ(fake.dialogs.openRequests[1].initialName, path("*.kov"));
    EXPECT_EQ(fake.dialogs.openRequests[1].title, "Tallowby Open File");
    // Neither "File not found" nor the file's contents: the list was only filtered.
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "x");
    // The test's own file goes first, so an empty folder then proves that neither pattern was
    // saved to.
    QFile::remove(path("*.kov"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(state.document.fileName(), "-Untitled-");
}

// Changes values through the controls, directly in the record and in the search settings, so that
// a part New left out would still show its old value.
TEST_F(FileCommandsTest, NewResetsEverything)
{
    typeInto(1, "idea");
    control<EightBitLineEdit>(window, "Text7")->setText("Moon");
    control<QPushButton>(window, "Command2")->setText("Go&als");
    // Set in the record itself, past the controls; the defaults checked below are 100, 0 and 100.
    state.document.record().confidence(3) = 10;
    state.document.record().itemcount[0] = 3;
    state.document.record().barheight[2] = 7;
    state.search.text = "x";
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    control<QAction>(window, "menunew")->trigger();
    EXPECT_FALSE(window.isTextViewOpen());
    EXPECT_EQ(window.shownDocument().texts[0], "");
    EXPECT_EQ(control<QLabel>(window, "ideatitle")->text(), "Tallowby");
    EXPECT_EQ(control<QPushButton>(window, "Command2")->text(), "&Plus");
    EXPECT_EQ(state.document.record().confidence(3), 100);
    EXPECT_EQ(state.document.record().itemcount[0], 0);
    EXPECT_EQ(state.document.record().barheight[2], 100);
    EXPECT_EQ(state.search.text, "");
    EXPECT_FALSE(state.document.isChanged());
    EXPECT_EQ(state.document.fileName(), "-Untitled-");
}

} // namespace
