/*
 * Checks how a new title for section 7 or 8 travels from a text box to the record, the main
 * window's caption and the title of the open item-list editor. Each test calls open() first, since
 * the editor and the form are null until then; it then types into the form and accepts or cancels.
 * The results are read from the shared ProgramState and from the main window's controls.
 */
#include "gui/dialogs/ListTitleDialog.h"
#include "fakes/Controls.h"
#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct TitleCase
{
    const char *description;
    int section;
    QString typed;
    QString caption; // Command8's for section 7, menutodo's for 8
    // The name as stored, with its access-key ampersand; `editorTitle` is the same name as the
    // editor's window shows it, without ampersands.
    std::string recordName;
    QString editorTitle;
};

// Serves both TEST_F and TEST_P. Only the TEST_P body may call GetParam(), as the plain tests have
// no parameter.
class ListTitleDialogTest : public ::testing::TestWithParam<TitleCase>
{
protected:
    void open(int section)
    {
        editor = std::make_unique<ItemListEditor>(main, fake.platform, commands.forEditor(), section);
        // A marker no section name matches, so a test can tell a title that was left alone from
        // one that was set.
        editor->setWindowTitle("unchanged");
        form = std::make_unique<ListTitleDialog>(*editor, main, fake.platform);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QString caption(int section) const
    {
        return section == 7 ? control<QPushButton>(main, "Command8")->text()
                            : control<QAction>(main, "menutodo")->text();
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    EditorCommands commands{main, fake.platform};
    std::unique_ptr<ItemListEditor> editor;
    // Declared after the editor it refers to, so it is destroyed before it.
    std::unique_ptr<ListTitleDialog> form;
};

TEST_F(ListTitleDialogTest, OpensWithTheSectionNameSelectedOnTheEditorsBackground)
{
    for (int section : {7, 8}) {
        open(section);
        EXPECT_EQ(control<EightBitLineEdit>(*form, "Text1")->selectedText(),
                  section == 7 ? "Pe&ople" : "To &Do");
        EXPECT_TRUE(control<EightBitLineEdit>(*form, "Text1")->hasFocus());
        EXPECT_EQ(form->palette().color(form->backgroundRole()),
                  editor->palette().color(editor->backgroundRole()));
        form->close();
    }
}

TEST_F(ListTitleDialogTest, NewAccessKeyReachesThePeopleButton)
{
    open(7);
    // The form opens with the whole name selected, so the typed text replaces it instead of being
    // added. The ampersand before "e" then makes Alt+E the button's shortcut.
    QTest::keyClicks(control<EightBitLineEdit>(*form, "Text1"), "Fri&ends");
    // Typing in the window changes nothing until the title is taken.
    EXPECT_FALSE(state.document.isChanged());
    QTest::keyClick(control<EightBitLineEdit>(*form, "Text1"), Qt::Key_Return);
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(control<QPushButton>(main, "Command8")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
    EXPECT_EQ(editor->windowTitle(), "Friends");
}

TEST_P(ListTitleDialogTest, OkRenamesTheSection)
{
    const TitleCase &c = GetParam();
    open(c.section);
    QTest::keyClicks(control<EightBitLineEdit>(*form, "Text1"), c.typed);
    QTest::mouseClick(control<QPushButton>(*form, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(caption(c.section), c.caption);
    EXPECT_EQ(state.document.record().sectionname(c.section), c.recordName);
    EXPECT_EQ(editor->windowTitle(), c.editorTitle);
}

// Section 7 keeps trailing blanks in caption and record, while section 8 loses them; the editor's
// title drops them for both. That title also loses every ampersand, so "R&&D" becomes "RD". A name
// of blanks only is not taken, which leaves the marker title in place. The descriptions become
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ListTitleDialog, ListTitleDialogTest,
    ::testing::Values(TitleCase{"AccessKeyLeavesTheTitle", 7, "Fri&ends", "Fri&ends", "Fri&ends", "Friends"},
                      TitleCase{"PeopleKeepTrailingBlanks", 7, "Pals  ", "Pals  ", "Pals  ", "Pals"},
                      TitleCase{"ToDoLosesTrailingBlanks", 8, "Chore&s  ", "Chore&s", "Chore&s", "Chores"},
                      TitleCase{"LiteralAmpersand", 8, "R&&D", "R&&D", "R&&D", "RD"},
                      TitleCase{"BlankChangesNothing", 7, "   ", "Pe&ople", "Pe&ople", "unchanged"}),
    [](const ::testing::TestParamInfo<TitleCase> &test) { return test.param.description; });

// The text is typed before cancelling, so the test shows that it is dropped and not merely that
// nothing was entered.
TEST_F(ListTitleDialogTest, CancelChangesNothing)
{
    open(8);
    QTest::keyClicks(control<EightBitLineEdit>(*form, "Text1"), "Chores");
    QTest::mouseClick(control<QPushButton>(*form, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(control<QAction>(main, "menutodo")->text(), "To &Do");
    EXPECT_EQ(editor->windowTitle(), "unchanged");
}

} // namespace
