/*
 * Drives the main window the way a desktop would: files handed over from outside or dropped on it,
 * menu shortcuts, and the editing keys of its text boxes. The fixture gives each test a shown
 * window joined to a fresh ProgramState and a FakePlatform, plus a temporary directory for project
 * files. Results are read from the window's Label8, from the state, and from the messages, open
 * requests and clipboard contents the fake holds.
 */
#include "app/ProgramState.h"
#include "document/ProjectRecord.h"
#include "fakes/FakePlatform.h"
#include "fakes/ProjectFiles.h"
#include "mainwindow/tallow.h"
#include "platform/LimitedTextBox.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class DesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Shortcuts fire only in an active window, so the tests that press keys depend on this
        // wait.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QString project(const char *name, const char *company)
    {
        return ProjectFiles::withCompany(QDir(dir.path()), name, company);
    }

    QTemporaryDir dir;
    // state and fake must stay declared before window, which is built from them and is destroyed
    // first.
    ProgramState state;
    FakePlatform fake;
    tallow window{state, fake.platform};
};

TEST_F(DesktopTest, FileFromOutsideOpensWithoutADialogOrIsRefusedLikeOpen)
{
    window.openFromOutside(project("acme.kov", "Acme"));
    EXPECT_EQ(window.Label8->text(), "Acme");
    EXPECT_TRUE(fake.dialogs.openRequests.empty());

    // The extension is right but the content is not, so the refusal has to come from reading the
    // file.
    QFile junk(dir.filePath("junk.kov"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a project");
    junk.close();
    window.openFromOutside(junk.fileName());
    // One message in all also shows that opening acme.kov gave none. It is an ASSERT because the
    // next line indexes the list.
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Invalid file format");
    EXPECT_EQ(window.Label8->text(), "Acme");
    EXPECT_TRUE(fake.dialogs.openRequests.empty());
}

TEST_F(DesktopTest, ShortcutsTriggerTheirCommands)
{
    const std::pair<QAction *, QKeySequence> expected[] = {
        {window.menunew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {window.MENUOPEN, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {window.menusave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {window.menusaveas, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {window.menuprintit, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {window.menuexit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {window.menufind, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {window.menufindnext, QKeySequence(Qt::Key_F3)},
    };
    for (const auto &[item, keys] : expected) {
        EXPECT_EQ(item->shortcut(), keys) << item->objectName().toStdString();
        QSignalSpy triggered(item, &QAction::triggered);
        if (item == window.menuexit)
            continue; // pressing it would close the window under test
        QTest::keySequence(&window, keys);
        // A sequence shared by two enabled actions would be ambiguous and trigger neither, giving
        // 0 here.
        EXPECT_EQ(triggered.count(), 1) << item->objectName().toStdString();
    }
}

TEST_F(DesktopTest, TextBoxesKeepTheirOwnCopyKey)
{
    window.openSectionView(2);
    QTest::keyClicks(window.Text2, "native copy");
    window.Text2->selectAll();
    QTest::keyClick(window.Text2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "native copy");
    // The box's own copy goes to the system clipboard. Had the menu's Copy taken the key, the text
    // would be in the fake clipboard instead.
    EXPECT_TRUE(fake.clipboard.contents.isEmpty());
}

TEST_F(DesktopTest, TheBoxesOwnEditingKeysMarkTheDocumentChanged)
{
    window.openSectionView(2);
    QTest::keyClicks(window.Text2, "hello world");
    // Cleared after the typing, so that only the cut can set it again.
    state.changed = false;
    window.Text2->selectFileRange(0, 5);
    QTest::keyClick(window.Text2, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(window.Text2->toPlainText(), " world");
    EXPECT_TRUE(state.changed);

    state.changed = false;
    // Undoing the cut alters the text once more, so it counts as a change of its own.
    QTest::keyClick(window.Text2, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(state.changed);

    // The program's own filling is not an edit.
    state.changed = false;
    window.Text2->setFileText("filled");
    EXPECT_FALSE(state.changed);
}

TEST_F(DesktopTest, DroppedFileWhoseNameIsNotUtf8IsRefusedForItsName)
{
    window.openFromOutside(project("open.kov", "Acme"));
    // The bytes FF and FE never occur in UTF-8, so a QString cannot carry this name unharmed and
    // the file has to be written by its bytes.
    const QByteArray name = QFile::encodeName(dir.path()) + "/\xFF\xFE.kov";
    ProjectFiles::writeNamedByBytes(name, ProjectRecord());
    QMimeData data;
    // The name travels percent-encoded as %FF%FE, while the slashes are left alone so that the
    // path keeps its parts.
    data.setUrls({QUrl::fromEncoded("file://" + name.toPercentEncoding("/"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);

    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "File name is not valid UTF-8");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Stop);
    // The refusal must leave the project opened first in place, both its content and its file
    // name.
    EXPECT_EQ(window.Label8->text(), "Acme");
    EXPECT_EQ(state.currentFileName, dir.filePath("open.kov").toStdString());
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
    EXPECT_EQ(window.Label8->text(), "Dropped");

    QMimeData other;
    // notes.txt is never created: the offer has to be turned down when the drag enters, before any
    // drop.
    other.setUrls({QUrl::fromLocalFile(dir.filePath("notes.txt"))});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // Starts out unaccepted, so only the window's handler could make the check below fail.
    refused.setAccepted(false);
    QCoreApplication::sendEvent(&window, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

} // namespace
