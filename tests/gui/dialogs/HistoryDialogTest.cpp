/*
 * Checks the history of opened files and the dialog that reopens one of them. Files are opened
 * through the main window's own menu action, with the path queued beforehand as the answer to its
 * file dialog. After a choice in the history dialog the tests call window.controlReturned()
 * themselves and only then look at the document. Refused choices are read from the messages the
 * fake platform has collected.
 */
#include "gui/dialogs/HistoryDialog.h"
#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/ProjectFiles.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The temporary folder is declared first and so removed last, after the main window that opened
// files from it is gone.
class HistoryTest : public ::testing::Test
{
protected:
    // Control comes back only to a main window the user can see.
    void SetUp() override { window.show(); }
    // Gives each file its own company name, which Label8 later shows, so a test can tell which
    // file is loaded.
    QString project(const char *name, const char *company)
    {
        return ProjectFiles::withCompany(QDir(dir.path()), name, company);
    }
    // The answer has to be queued before the trigger, because the action asks for the path while
    // it runs.
    void open(const QString &path)
    {
        fake.dialogs.openAnswers.push_back(path);
        control<QAction>(window, "MENUOPEN")->trigger();
    }
    QStringList lines(const HistoryDialog &list)
    {
        QStringList result;
        for (int row = 0; row < control<QListWidget>(list, "List1")->count(); ++row)
            result << control<QListWidget>(list, "List1")->item(row)->text();
        return result;
    }

    QTemporaryDir dir;
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

TEST_F(HistoryTest, TooFewFilesForAWindow)
{
    // The same action runs with no entry and then with one, and each time a message takes the
    // place of the window.
    control<QAction>(window, "menuhistory")->trigger();
    open(project("a.kov", "Alpha"));
    control<QAction>(window, "menuhistory")->trigger();
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "No files were loaded");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(fake.dialogs.messages[1].text, "Only current file in history");
}

TEST_F(HistoryTest, SavingDoesNotAddToTheHistory)
{
    fake.dialogs.saveAnswers.push_back(dir.filePath("saved.kov"));
    control<QAction>(window, "menusave")->trigger();
    EXPECT_EQ(state.history.count(), 0);
}

TEST_F(HistoryTest, ReopensTheChosenFileThroughTheMainWindow)
{
    const QString a = project("a.kov", "Alpha");
    const QString b = project("b.kov", "Beta");
    open(a);
    open(b);
    // Opening a second time adds no entry and does not reorder: the list stays a, b, with the
    // current document's row selected.
    open(a);

    HistoryDialog list(window, fake.platform);
    EXPECT_EQ(list.windowTitle(), "History List");
    EXPECT_EQ(control<QLabel>(list, "Label1")->text(), "   Choose a previous file");
    EXPECT_EQ(lines(list), QStringList({a, b}));
    // currentItem() is null when no row is current, so this must stop the test before the next
    // line reads through it.
    ASSERT_NE(control<QListWidget>(list, "List1")->currentItem(), nullptr);
    EXPECT_EQ(control<QListWidget>(list, "List1")->currentItem()->text(), a);

    // The preselected row is the open file, so it is refused with a message and the dialog can be
    // used again below.
    QTest::mouseClick(control<QPushButton>(list, "Command2"), Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "This is current file");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::None);
    // Nothing is opened once control comes back.
    window.controlReturned();
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Alpha");

    control<QListWidget>(list, "List1")->setCurrentRow(1);
    QTest::mouseClick(control<QPushButton>(list, "Command2"), Qt::LeftButton);
    EXPECT_EQ(list.result(), QDialog::Accepted);

    window.controlReturned();
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Beta");
    EXPECT_EQ(state.document.fileName(), b.toStdString());
    // Reopening b through the history does not add it again, so the count stays at 2.
    EXPECT_EQ(state.history.count(), 2);
}

TEST_F(HistoryTest, MissingFileAndNoSelectionKeepTheWindowOpen)
{
    const QString a = project("a.kov", "Alpha");
    const QString b = project("b.kov", "Beta");
    open(a);
    open(b);
    // A new document belongs to no entry, so the dialog opens with nothing selected.
    control<QAction>(window, "menunew")->trigger();
    // The file goes only after it was opened, so the history still lists a path that no longer
    // exists.
    QFile::remove(a);

    HistoryDialog list(window, fake.platform);
    EXPECT_TRUE(control<QListWidget>(list, "List1")->selectedItems().isEmpty());
    // The first click has no selection and the second has the deleted file, which gives the two
    // messages in this order.
    QTest::mouseClick(control<QPushButton>(list, "Command2"), Qt::LeftButton);
    control<QListWidget>(list, "List1")->setCurrentRow(0);
    QTest::mouseClick(control<QPushButton>(list, "Command2"), Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "No file selected");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(fake.dialogs.messages[1].text, "File not present on system");
    EXPECT_EQ(fake.dialogs.messages[1].icon, MessageIcon::None);
    // A dialog's result stays 0 until it is finished, so neither refusal accepted it.
    EXPECT_EQ(list.result(), 0);
    EXPECT_EQ(state.history.count(), 2);
    window.controlReturned();
    EXPECT_EQ(state.document.fileName(), "-Untitled-");
}

} // namespace
