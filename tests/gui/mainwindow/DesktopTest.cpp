/*
 * Checks how the main window deals with what reaches it from the desktop: files handed over or
 * dropped, a second start, window states, shortcuts and the clipboard. Files given to
 * openFromOutside() open at once when the window is free, and otherwise wait until a box or the
 * item-list editor has closed or start-up has finished, then open in the order they came. Tests
 * write small projects that differ in company name, so Label8 tells which one is open, while the
 * document's file name and the history tell what was opened and when.
 */
#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "fakes/ModalBoxDialogs.h"
#include "fakes/ProjectFiles.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class DesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Writes a project into the temporary folder and returns its path. The company is the visible
    // mark by which tests recognise the file in Label8.
    QString project(const char *name, const char *company)
    {
        return ProjectFiles::withCompany(QDir(dir.path()), name, company);
    }

    // The window is declared last because it is built from the state and the fake platform, and so
    // it is also destroyed before them.
    QTemporaryDir dir;
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

TEST_F(DesktopTest, FileFromOutsideOpensWithoutADialogOrIsRefusedLikeOpen)
{
    window.openFromOutside(project("acme.kov", "Acme"));
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Acme");
    EXPECT_TRUE(fake.dialogs.openRequests.empty());

    QFile junk(dir.filePath("junk.kov"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a project");
    // Closing flushes the text to disk, so the window reads the junk and not an empty file.
    junk.close();
    window.openFromOutside(junk.fileName());
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Invalid file format");
    // A refused file leaves the open project as it was, and no open dialog is offered in its
    // place.
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Acme");
    EXPECT_TRUE(fake.dialogs.openRequests.empty());
}

// Runs `act` on the next modal window once it is active, as a user can only act in it then.
void whenModalActive(QObject *owner, std::function<void(QWidget *)> act)
{
    // The owner also limits the timer's life: a poll that finds no modal window is deleted with
    // it.
    auto *poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isActiveWindow())
            return;
        poll->deleteLater();
        act(modal);
    });
    poll->start(5);
}

TEST_F(DesktopTest, AFileHandedOverUnderTheItemListEditorOpensOnceAfterTheEditorsOwnRequest)
{
    // The file is written before the editor opens, so that handing it over inside the editor is a
    // single call.
    const QString handed = project("handed.kov", "Handed Over");
    openSection(window, 1);
    QTest::keyClicks(control<LimitedTextBox>(window, "Text1"), "a plan");
    fake.dialogs.inputAnswers = {"plan"};
    // This is set up before openItemList(), which returns only after the editor has closed. The
    // locals captured by reference are therefore still alive when the action runs.
    whenModalActive(&window, [&](QWidget *editor) {
        window.openFromOutside(handed);
        // Its Find finds the plan and posts the request to show it, then closes.
        control<QAction>(*editor, "menufind")->trigger();
        // The search may have closed the editor already. Otherwise it is closed here, as
        // openItemList() would not return.
        if (editor->isVisible())
            editor->close();
    });
    window.openItemList(7);

    // The match was shown first, then the file opened, with the save prompt as usual.
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    // The typed "a plan" is an unsaved change, so the handed-over file meets the same question as
    // one chosen in the menu. It is the only message of the whole run.
    EXPECT_TRUE(fake.dialogs.messages[0].text.startsWith("Data has changed."));
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Handed Over");
    EXPECT_EQ(state.document.fileName(), handed.toStdString());
    EXPECT_EQ(state.history.entries(), std::vector<std::string>({handed.toStdString()}));
    // Showing the match opened the text view, and opening the file afterwards must close it again.
    // This fails if the two requests run in the other order.
    EXPECT_FALSE(window.isTextViewOpen());
    EXPECT_TRUE(fake.dialogs.openRequests.empty());

    // Nothing of it is left over: Find first asks, Open shows its dialog.
    control<QAction>(window, "menufind")->trigger();
    // The first request came from the editor's own Find and the second from the main window, so no
    // search text was carried over that would have skipped the question.
    ASSERT_EQ(fake.dialogs.inputRequests.size(), 2u);
    EXPECT_EQ(fake.dialogs.inputRequests[1].prompt, "Find");
    control<QAction>(window, "MENUOPEN")->trigger();
    EXPECT_EQ(fake.dialogs.openRequests.size(), 1u);
    // No answer was queued for the open dialog, so nothing more is opened and the history keeps
    // its single entry.
    EXPECT_EQ(state.history.count(), 1);
}

TEST_F(DesktopTest, FilesHandedOverWhileABoxIsOpenOpenInTheirOrderOnceItCloses)
{
    // The fixture's window uses the plain fake dialogs, so this test builds a second window on
    // boxes that really open. The state and the platform come before the window that uses them.
    ModalBoxDialogs boxes;
    Platform platform{boxes, fake.clipboard, fake.printer, fake.starter, fake.screen};
    ProgramState mainState;
    MainWindow main(mainState, platform);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const QString first = project("first.kov", "First");
    const QString second = project("second.kov", "Second");
    // Runs while the box is on the screen. Both files arrive then, and an empty history shows that
    // neither was opened underneath it.
    boxes.whileShown = [&] {
        main.openFromOutside(first);
        main.openFromOutside(second);
        EXPECT_EQ(mainState.history.count(), 0) << "opened under the box";
    };
    // With no search made before, Find next shows a message, which is a simple way to get a box.
    control<QAction>(main, "menufindnext")->trigger();
    // The files may open after the command has returned, so the test lets the event loop run until
    // both are in the history or the wait times out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainState.history.count() == 2; }));

    EXPECT_EQ(boxes.messages.at(0).text, "Do Findfirst first");
    EXPECT_EQ(mainState.history.entries(),
              std::vector<std::string>({first.toStdString(), second.toStdString()}));
    // Each file replaces the one before, so the last to arrive is the one that stays open.
    EXPECT_EQ(control<QLabel>(main, "Label8")->text(), "Second");
    EXPECT_EQ(mainState.document.fileName(), second.toStdString());
    EXPECT_TRUE(boxes.openRequests.empty());
}

// A second start brings the window forward as it was: restored from the task bar only.
TEST_F(DesktopTest, AHandOverKeepsAMaximisedWindowMaximised)
{
    window.showMaximized();
    window.comeForward();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_FALSE(window.isMinimized());

    // Qt keeps the maximised flag next to the minimised one, so bringing the window forward can
    // drop the second and return to the first.
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    window.comeForward();
    window.openFromOutside(project("later.kov", "Later"));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Later");

    // The opposite case: a window at normal size must not become maximised by being brought
    // forward.
    window.showNormal();
    window.comeForward();
    EXPECT_FALSE(window.isMaximized());
    EXPECT_FALSE(window.isMinimized());
}

// Start-up shows the window maximised once the splash has gone, then opens what has come in.
TEST_F(DesktopTest, AHandOverBeforeStartUpHasShownTheWindowWaitsForIt)
{
    // A window of its own is needed, as the fixture's is already shown. This one stands for the
    // program while start-up is still running.
    ProgramState startingState;
    MainWindow starting(startingState, fake.platform);
    starting.openFromOutside(project("earlier.kov", "Earlier"));
    starting.comeForward();
    starting.openFromOutside(project("later.kov", "Later"));
    // Neither the files nor the request to come forward may show the window early, and nothing is
    // opened yet.
    EXPECT_FALSE(starting.isVisible());
    EXPECT_EQ(startingState.history.count(), 0);

    starting.showMaximized();
    // This call lets the waiting files open. It comes after the window is shown, the order that
    // start-up keeps.
    starting.controlReturned();
    EXPECT_TRUE(starting.isMaximized());
    EXPECT_EQ(startingState.history.entries(),
              std::vector<std::string>(
                  {dir.filePath("earlier.kov").toStdString(), dir.filePath("later.kov").toStdString()}));
    EXPECT_EQ(control<QLabel>(starting, "Label8")->text(), "Later");
}

TEST_F(DesktopTest, ShortcutsTriggerTheirCommands)
{
    const std::pair<QAction *, QKeySequence> expected[] = {
        {control<QAction>(window, "menunew"), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {control<QAction>(window, "MENUOPEN"), QKeySequence(Qt::CTRL | Qt::Key_O)},
        {control<QAction>(window, "menusave"), QKeySequence(Qt::CTRL | Qt::Key_S)},
        {control<QAction>(window, "menusaveas"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {control<QAction>(window, "menuprintit"), QKeySequence(Qt::CTRL | Qt::Key_P)},
        {control<QAction>(window, "menuexit"), QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {control<QAction>(window, "menufind"), QKeySequence(Qt::CTRL | Qt::Key_F)},
        {control<QAction>(window, "menufindnext"), QKeySequence(Qt::Key_F3)},
    };
    for (const auto &[item, keys] : expected) {
        EXPECT_EQ(item->shortcut(), keys) << item->objectName().toStdString();
        // The spy is made anew for each item, so the count covers this key press alone and must be
        // exactly one.
        QSignalSpy triggered(item, &QAction::triggered);
        if (item == control<QAction>(window, "menuexit"))
            continue; // pressing it would close the window under test
        // The keys go to the window and not to the action, so the test covers Qt's shortcut
        // handling as well. The commands run for real, against the fake platform.
        QTest::keySequence(&window, keys);
        EXPECT_EQ(triggered.count(), 1) << item->objectName().toStdString();
    }
}

TEST_F(DesktopTest, TextBoxesKeepTheirOwnCopyKey)
{
    openSection(window, 2);
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), "native copy");
    control<LimitedTextBox>(window, "Text2")->selectAll();
    QTest::keyClick(control<LimitedTextBox>(window, "Text2"), Qt::Key_C, Qt::ControlModifier);
    // The text reaches the system clipboard and the fake one stays empty, so the key was handled
    // by the box itself and not by the program's clipboard service.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "native copy");
    EXPECT_TRUE(fake.clipboard.contents.isEmpty());
}

TEST_F(DesktopTest, TheBoxesOwnEditingKeysMarkTheDocumentChanged)
{
    openSection(window, 2);
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), "hello world");
    // Typing has already set the mark. It is cleared before each step, so that cutting and undoing
    // are each shown to set it again.
    state.document.setChanged(false);
    // Characters 0 to 5 are "hello", so cutting them leaves " world" with its leading space.
    control<LimitedTextBox>(window, "Text2")->selectFileRange(0, 5);
    QTest::keyClick(control<LimitedTextBox>(window, "Text2"), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), " world");
    EXPECT_TRUE(state.document.isChanged());

    state.document.setChanged(false);
    QTest::keyClick(control<LimitedTextBox>(window, "Text2"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(state.document.isChanged());

    // The program's own filling is not an edit.
    state.document.setChanged(false);
    control<LimitedTextBox>(window, "Text2")->setFileText("filled");
    EXPECT_FALSE(state.document.isChanged());
}

TEST_F(DesktopTest, DroppedFileWhoseNameIsNotUtf8IsRefusedForItsName)
{
    // A valid project is opened first, so that the refusal can be seen to leave it in place.
    window.openFromOutside(project("open.kov", "Acme"));
    // The bytes FF and FE cannot occur in UTF-8. The name is therefore kept as raw bytes, since
    // turning it into a QString would not preserve them.
    const QByteArray name = QFile::encodeName(dir.path()) + "/\xFF\xFE.kov";
    ProjectFiles::writeNamedByBytes(name, ProjectRecord());
    QMimeData data;
    // Percent-encoding carries the raw bytes through the URL unchanged. The slash is exempted so
    // that the path keeps its folders.
    data.setUrls({QUrl::fromEncoded("file://" + name.toPercentEncoding("/"))});
    // The events are sent straight to the window, entry before drop as in a real drag, so no mouse
    // or desktop is involved.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);

    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "File name is not valid UTF-8");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Acme");
    EXPECT_EQ(state.document.fileName(), dir.filePath("open.kov").toStdString());
}

TEST_F(DesktopTest, DroppedProjectFileOpens)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(project("dropped.kov", "Dropped"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Dropped");

    QMimeData other;
    // This file is not created, so the refusal has to rest on the name in the URL and not on the
    // contents.
    other.setUrls({QUrl::fromLocalFile(dir.filePath("notes.txt"))});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // The event is set to refused beforehand, so it would count as accepted only if the window
    // accepted it.
    refused.setAccepted(false);
    QCoreApplication::sendEvent(&window, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

} // namespace
