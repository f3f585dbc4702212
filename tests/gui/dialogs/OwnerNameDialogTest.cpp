/*
 * Checks that the main window's byline follows each edit of the owner's name and that the name
 * reaches the record however the window is closed. SetUp stores a padded name and opens the form;
 * each case then edits the box, looks at the byline, closes the form in its own way and compares
 * the record, the byline, its copy in ProgramState and the changed flag.
 */
#include "gui/dialogs/OwnerNameDialog.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/TextEntryClosing.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct NameCase
{
    const char *description;
    std::function<void(EightBitLineEdit *)> edit;
    Closing closing;
    // Compared exactly, trailing blanks included, so a padded name that was left alone differs
    // from one that was written again.
    std::string ownerName;
    QString byline;
    // What the byline shows once the window has closed: the document's name, which a blank one
    // did not replace.
    QString closedByline;
    bool changed;
};

class OwnerNameDialogTest : public ::testing::TestWithParam<NameCase>
{
protected:
    void SetUp() override
    {
        // Set before the form is built, so that the form opens with this name. The padding is not
        // shown in the box.
        state.document.record().yourname = "Mary Jo           ";
        form = std::make_unique<OwnerNameDialog>(main, fake.platform);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    std::unique_ptr<OwnerNameDialog> form;
};

TEST_F(OwnerNameDialogTest, OpensWithTheNameSelected)
{
    EXPECT_EQ(control<EightBitLineEdit>(*form, "Text1")->text(), "Mary Jo");
    EXPECT_EQ(control<EightBitLineEdit>(*form, "Text1")->selectedText(), "Mary Jo");
    EXPECT_TRUE(control<EightBitLineEdit>(*form, "Text1")->hasFocus());
    EXPECT_EQ(control<QLabel>(main, "Label17")->text(), "by Mary Jo");
}

TEST_P(OwnerNameDialogTest, BylineFollowsTypingAndTheNameSurvivesClosing)
{
    const NameCase &c = GetParam();
    c.edit(control<EightBitLineEdit>(*form, "Text1"));
    // Checked before closing as well, since a cleared box gives "by " while open and the old name
    // again once closed.
    EXPECT_EQ(control<QLabel>(main, "Label17")->text(), c.byline);
    closeTextEntry(*form, c.closing);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.document.record().yourname, c.ownerName);
    EXPECT_EQ(control<QLabel>(main, "Label17")->text(), c.closedByline);
    EXPECT_EQ(state.bylineCopy, c.closedByline.toStdString());
    EXPECT_EQ(state.document.isChanged(), c.changed);
}

// One Backspace is enough, because the form opens with the whole name selected. Typing in typeAnn
// replaces that selection in the same way.
void clear(EightBitLineEdit *box)
{
    QTest::keyClick(box, Qt::Key_Backspace);
}
void typeAnn(EightBitLineEdit *box)
{
    QTest::keyClicks(box, "Ann Lee");
}
void appendBlank(EightBitLineEdit *box)
{
    // End drops the selection and moves the caret behind "Mary Jo"; a Space alone would replace
    // the name.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Space);
}

// TrailingBlankOnly stores "Mary Jo " in place of the padded name, yet expects the document to
// count as unchanged: the two differ only in trailing blanks.
INSTANTIATE_TEST_SUITE_P(
    OwnerNameDialog, OwnerNameDialogTest,
    ::testing::Values(
        NameCase{"ClearedThenClosed", clear, Closing::CloseBox, "Mary Jo           ", "by ",
                 "by Mary Jo           ", false},
        // A blank name is not taken, so Ok changes nothing.
        NameCase{"ClearedThenOk", clear, Closing::Ok, "Mary Jo           ", "by ", "by Mary Jo           ",
                 false},
        NameCase{"NewNameOk", typeAnn, Closing::Ok, "Ann Lee", "by Ann Lee", "by Ann Lee", true},
        NameCase{"NewNameExit", typeAnn, Closing::Exit, "Ann Lee", "by Ann Lee", "by Ann Lee", true},
        NameCase{"NewNameEscaped", typeAnn, Closing::Escape, "Ann Lee", "by Ann Lee", "by Ann Lee", true},
        NameCase{"NewNameClosed", typeAnn, Closing::CloseBox, "Ann Lee", "by Ann Lee", "by Ann Lee", true},
        NameCase{"TrailingBlankOnly", appendBlank, Closing::Ok, "Mary Jo ", "by Mary Jo ", "by Mary Jo ",
                 false}),
    [](const ::testing::TestParamInfo<NameCase> &test) { return test.param.description; });

} // namespace
