/*
 * Drives the caption-renaming dialog with simulated keys and clicks and checks what it leaves in
 * the main window. The fixture holds one program state, a fake platform and a main window, and
 * open() has to run before a control of the dialog can be looked up. A test then picks a row in
 * List1, types in Text1 and confirms with Command1, and reads the captions back from the section
 * buttons instead of trusting the dialog. Parameterised variants cover leaving without confirming,
 * blank names, and the titles that follow a rename of the section on show.
 */
#include "gui/dialogs/ButtonNamesDialog.h"
#include "CaseName.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The members depend on one another in declaration order: the main window uses the state and the
// platform, the dialog uses the main window. Destruction runs backwards, so the dialog goes first;
// keep that order when adding members.
class ButtonNamesDialogTest : public ::testing::Test
{
protected:
    // Waits for activation because the focus checks need an active window. A failed assertion
    // returns from open() only, and the test body carries on.
    void open()
    {
        form = std::make_unique<ButtonNamesDialog>(main, fake.platform);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Select-all and Backspace empty the box first, so the text replaces the old caption instead
    // of joining it. An empty text leaves the box blank, which the blank-name test relies on.
    void retype(const QString &text)
    {
        QTest::keyClick(control<EightBitLineEdit>(*form, "Text1"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control<EightBitLineEdit>(*form, "Text1"), Qt::Key_Backspace);
        QTest::keyClicks(control<EightBitLineEdit>(*form, "Text1"), text);
    }

    QStringList captions() const
    {
        QStringList result;
        // Sections 2 to 6 match rows 0 to 4 of the dialog's list, so a row is its section number
        // minus 2.
        for (int section = 2; section <= 6; ++section)
            result << sectionButton(main, section)->text();
        return result;
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    std::unique_ptr<ButtonNamesDialog> form;
    // In section order, and used both as the expected list rows and as the expected button
    // captions.
    const QStringList defaults{"&Plus", "&Minus", "&Background", "P&laces", "&Things"};
};

TEST_F(ButtonNamesDialogTest, ArrowKeysChooseTheButtonToRename)
{
    open();
    QStringList listed;
    for (int row = 0; row < control<QListWidget>(*form, "List1")->count(); ++row)
        listed << control<QListWidget>(*form, "List1")->item(row)->text();
    EXPECT_EQ(listed, defaults);
    EXPECT_EQ(control<EightBitLineEdit>(*form, "Text1")->text(), "&Plus");
    EXPECT_TRUE(control<EightBitLineEdit>(*form, "Text1")->hasFocus());

    // Two steps down from row 0 reach row 2, "&Background", and the box follows without the
    // document being marked as changed.
    QTest::keyClick(control<QListWidget>(*form, "List1"), Qt::Key_Down);
    QTest::keyClick(control<QListWidget>(*form, "List1"), Qt::Key_Down);
    EXPECT_EQ(control<EightBitLineEdit>(*form, "Text1")->text(), "&Background");
    EXPECT_FALSE(state.document.isChanged());
    // The outer blanks must go and the ampersand must stay: the third caption ends up as "Sto&ry".
    retype("  Sto&ry  ");
    // Typing in the window changes nothing until the name is taken.
    EXPECT_FALSE(state.document.isChanged());
    QTest::mouseClick(control<QPushButton>(*form, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(state.document.isChanged());

    EXPECT_EQ(captions(), QStringList({"&Plus", "&Minus", "Sto&ry", "P&laces", "&Things"}));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ButtonNamesDialogTest, ReleasingTheMouseOnANameCopiesItAndFocusesTheTextBox)
{
    open();
    QListWidget *list = control<QListWidget>(*form, "List1");
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list widget itself.
    const QPoint places = list->visualItemRect(list->item(3)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, places);
    EXPECT_EQ(control<EightBitLineEdit>(*form, "Text1")->text(), "P&laces");
    EXPECT_TRUE(control<EightBitLineEdit>(*form, "Text1")->hasFocus());
}

TEST_F(ButtonNamesDialogTest, EnterDoesNotConfirm)
{
    open();
    retype("Gains");
    // In a dialog, Return normally presses the default button; the window staying open with the
    // old captions shows that this does not happen here.
    QTest::keyClick(control<EightBitLineEdit>(*form, "Text1"), Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(captions(), defaults);
}

TEST_F(ButtonNamesDialogTest, HotKeyNoteShowsOneAmpersand)
{
    open();
    QLabel *note = control<QLabel>(*form, "Label2");
    EXPECT_TRUE(note->text().contains("&&"));
    // Draws a text in a label without a buddy, which paints ampersands literally. Parent, font,
    // alignment and geometry are taken from the note, so only the text can make the pictures
    // differ.
    auto rendered = [note](const QString &text) {
        QLabel copy(note->parentWidget());
        copy.setFont(note->font());
        copy.setTextFormat(Qt::PlainText);
        copy.setWordWrap(true);
        copy.setAlignment(note->alignment());
        copy.setGeometry(note->geometry());
        copy.setText(text);
        return copy.grab().toImage();
    };
    const QImage shown = note->grab().toImage();
    EXPECT_EQ(shown, rendered(QString(note->text()).replace("&&", "&")));
    // Guards the check above: if both texts drew the same picture, equality with the single
    // ampersand would prove nothing.
    EXPECT_NE(shown, rendered(note->text()));
}

// Both ways out leave every caption alone even after a new name was typed.
class ButtonNamesDialogCancelTest : public ButtonNamesDialogTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ButtonNamesDialogCancelTest, ClosesWithoutRenaming)
{
    open();
    // A new name is typed first, so unchanged captions mean it was discarded and not that there
    // was nothing to store.
    retype("Gains");
    if (GetParam())
        QTest::mouseClick(control<QPushButton>(*form, "Command2"), Qt::LeftButton);
    else
        QTest::keyClick(control<EightBitLineEdit>(*form, "Text1"), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(captions(), defaults);
}

INSTANTIATE_TEST_SUITE_P(ButtonNamesDialog, ButtonNamesDialogCancelTest, ::testing::Bool(),
                         [](const auto &test) { return test.param ? "CancelButton" : "Escape"; });

class ButtonNamesDialogBlankTest : public ButtonNamesDialogTest, public ::testing::WithParamInterface<QString>
{
};

TEST_P(ButtonNamesDialogBlankTest, BlankNameChangesNothing)
{
    // Row 0 of the dialog is section 2, so showing that section lets the test see whether a blank
    // name reaches its titles.
    openSection(main, 2);
    open();
    retype(GetParam());
    QTest::mouseClick(control<QPushButton>(*form, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(captions(), defaults);
    EXPECT_EQ(control<QLabel>(main, "Label3")->text(), "Plus:");
    EXPECT_EQ(control<QLabel>(main, "sectiontitle")->text(), "Plus:");
}

// isEmpty() is true only for length zero, so the three spaces are named "Blanks".
INSTANTIATE_TEST_SUITE_P(ButtonNamesDialog, ButtonNamesDialogBlankTest,
                         ::testing::Values(QString(), QString("   ")),
                         [](const auto &test) { return test.param.isEmpty() ? "Empty" : "Blanks"; });

// One rename made while a given section is on show. The row picks the section to rename, row + 2,
// which need not be the shown one; label3 also serves as the start of the text expected in Label6.
struct ShownSectionCase
{
    const char *name;
    int shownSection; // 1 is the Idea view
    int row;
    QString typed;
    QString label3;
    QString title;
};

class ButtonNamesDialogShownSectionTest : public ButtonNamesDialogTest,
                                          public ::testing::WithParamInterface<ShownSectionCase>
{
};

TEST_P(ButtonNamesDialogShownSectionTest, OnlyTheShownSectionRetitles)
{
    const ShownSectionCase &c = GetParam();
    if (c.shownSection == 1)
        openSection(main, 1);
    else
        openSection(main, c.shownSection);
    // isHidden() asks only whether the label itself was hidden, so the answer does not depend on
    // the main window being on screen. It is compared before and after, since renaming must not
    // show or hide the title.
    const bool titleShown = !control<QLabel>(main, "sectiontitle")->isHidden();
    open();
    control<QListWidget>(*form, "List1")->setCurrentRow(c.row);
    retype(c.typed);
    QTest::mouseClick(control<QPushButton>(*form, "Command1"), Qt::LeftButton);

    EXPECT_EQ(sectionButton(main, c.row + 2)->text(), c.typed);
    EXPECT_EQ(control<QLabel>(main, "Label3")->text(), c.label3);
    EXPECT_EQ(control<QLabel>(main, "Label6")->text(), c.label3 + "confidence:");
    EXPECT_EQ(control<QLabel>(main, "sectiontitle")->text(), c.title);
    EXPECT_EQ(!control<QLabel>(main, "sectiontitle")->isHidden(), titleShown);
}

// Row 1 with section 3 shown renames that very section, so "Cost&s" appears as "Costs". Row 0 is
// section 2, so the titles stay "Minus:". Both ampersands of "R&&D" are dropped.
INSTANTIATE_TEST_SUITE_P(ButtonNamesDialog, ButtonNamesDialogShownSectionTest,
                         ::testing::Values(ShownSectionCase{"ShownSection", 3, 1, "Cost&s", "Costs", "Costs"},
                                           ShownSectionCase{"DoubledAmpersand", 6, 4, "R&&D", "RD", "RD"},
                                           ShownSectionCase{"OtherSection", 3, 0, "Gain&s",
                                                            "Minus:", "Minus:"},
                                           ShownSectionCase{"IdeaViewShown", 1, 2, "Hi&story", "Idea:", ""}),
                         CaseName());

} // namespace
