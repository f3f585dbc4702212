/*
 * Exercises the editor for the two item lists, sections 7 and 8, against a main window and a fake
 * platform. A test normally fills the document record first and then calls open(), since the
 * editor loads its list as it is shown. Answers to input and message boxes are queued in the fake
 * before the click that asks for them, and the requests are checked afterwards. Results are
 * compared across the editor's widgets, the record, whose list index is the section minus 7, and
 * the change flag and pending search in the program state.
 */
#include "gui/dialogs/ItemListEditor.h"
#include "CaseName.h"
#include "fakes/Controls.h"
#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "gui/dialogs/ListTitleDialog.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The editor is declared last so that it is destroyed before the commands, main window, platform
// and state it was built on.
class ItemListEditorTest : public ::testing::Test
{
protected:
    // Fill the record before this call. On a second call the new editor is constructed before the
    // assignment destroys the previous one. The wait for activation is needed by tests that check
    // focus or type.
    void open(int section = 7, ItemListEditor::Opening opening = ItemListEditor::Opening::AtFirstItem)
    {
        editor = std::make_unique<ItemListEditor>(main, fake.platform, commands.forEditor(), section, nullptr,
                                                  opening);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }

    void reopen(int section = 7)
    {
        editor->close();
        open(section);
    }

    // Items 1.. of list 1 as a file brings them: blank-padded to the field widths.
    void giveItems(const std::vector<std::string> &names)
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Names must have at most 20 characters, otherwise the unsigned subtraction wraps and
            // the padding string cannot be built. "alpha" gets 15 blanks.
            state.document.record().itemname[0][i] = names[i] + std::string(20 - names[i].size(), ' ');
            state.document.record().itemtext[0][i] = "note of " + names[i] + "   ";
        }
        state.document.record().itemcount[0] = std::int16_t(names.size());
    }

    LimitedTextBox *noteBox() const { return control<LimitedTextBox>(*editor, "Text1"); }
    QListWidget *itemList() const { return control<QListWidget>(*editor, "unsortedlist"); }
    QLabel *itemNameLabel() const { return control<QLabel>(*editor, "Label1"); }

    // Queues the answer first, as the click opens the input box and takes the answer before it
    // returns. When the list is full nothing is asked and the answer stays in the queue.
    void addItem(const QString &answer)
    {
        fake.dialogs.inputAnswers.push_back(answer);
        QTest::mouseClick(control<QPushButton>(*editor, "Command1"), Qt::LeftButton);
    }

    // Clicks with the mouse instead of setting the row, so that the editor's own reaction to a
    // click runs, including the move to the note.
    void choose(int row)
    {
        QListWidget *list = itemList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    QStringList entries() const
    {
        QStringList result;
        for (int row = 0; row < itemList()->count(); ++row)
            result << itemList()->item(row)->text();
        return result;
    }

    // The state after a deletion: no item is current. Command4 is left out on purpose, because it
    // stays visible while other items remain and is hidden once the list is empty.
    void expectEditingHidden()
    {
        EXPECT_FALSE(noteBox()->isVisible());
        EXPECT_FALSE(itemNameLabel()->isVisible());
        EXPECT_TRUE(itemList()->selectedItems().isEmpty());
    }

    // Plants a recognisable search. Afterwards "plan" still in the text means the action left the
    // search alone, and an empty text means it was dropped.
    void pendSearch()
    {
        state.search.found = true;
        state.search.text = "plan";
        state.search.position = 9;
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    EditorCommands commands{main, fake.platform};
    std::unique_ptr<ItemListEditor> editor;
};

// The title is the section name as it should appear in the window, without its ampersands; the
// background is the colour expected behind the labels.
struct OpeningCase
{
    const char *name;
    int section;
    QString sectionName;
    QString title;
    QColor background;
};

class ItemListEditorOpeningTest : public ItemListEditorTest, public ::testing::WithParamInterface<OpeningCase>
{
};

TEST_P(ItemListEditorOpeningTest, ShowsTheSectionNameColoursAndConfidence)
{
    const OpeningCase &c = GetParam();
    state.document.setSectionName(c.section, c.sectionName.toStdString());
    // Clears the flag after the setup, so that the check further down speaks for the opening
    // alone.
    state.document.setChanged(false);
    // Written straight into the record; the slider and Label6 must both pick up 40.
    state.document.record().confidence(c.section) = 40;
    open(c.section);
    EXPECT_EQ(editor->section(), c.section);
    EXPECT_EQ(editor->property("tag").toString(), c.section == 7 ? "seven" : "eight");
    EXPECT_EQ(editor->windowTitle(), c.title);
    EXPECT_EQ(control<QLabel>(*editor, "Label2")->text(), c.title);
    for (QLabel *label : {control<QLabel>(*editor, "Label2"), control<QLabel>(*editor, "Label3"),
                          control<QLabel>(*editor, "Label4"), control<QLabel>(*editor, "Label5")}) {
        EXPECT_EQ(label->palette().color(label->backgroundRole()), c.background);
        EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::black));
    }
    EXPECT_EQ(control<QScrollBar>(*editor, "HScroll1")->value(), 40);
    EXPECT_EQ(control<QLabel>(*editor, "Label6")->text(), "40");
    EXPECT_FALSE(state.document.isChanged());
    EXPECT_TRUE(editor->isMaximized());
    // The section has no items, so there is nothing to edit and the note, the item name and
    // Command4 stay hidden.
    for (QWidget *hidden : std::initializer_list<QWidget *>{noteBox(), itemNameLabel(),
                                                            control<QPushButton>(*editor, "Command4")})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QAction *item : {control<QAction>(*editor, "menucopy"), control<QAction>(*editor, "menupaste"),
                          control<QAction>(*editor, "menucut")})
        EXPECT_FALSE(item->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Sections, ItemListEditorOpeningTest,
                         ::testing::Values(OpeningCase{"People", 7, "Pe&ople", "People", QColor(0, 128, 128)},
                                           OpeningCase{"ToDo", 8, "To &Do", "To Do", QColor(192, 192, 192)},
                                           OpeningCase{"DoubledAmpersand", 7, "R&&D", "RD",
                                                       QColor(0, 128, 128)}),
                         CaseName());

TEST_F(ItemListEditorTest, MenusInOrder)
{
    open();
    QStringList top;
    for (QAction *item : editor->findChild<QMenuBar *>()->actions())
        top << item->text();
    EXPECT_EQ(top, QStringList({"E&xit", "&Edit", "&Title"}));
    QStringList edit;
    // Separators are written as "-", so the one comparison fixes the grouping of the commands as
    // well as their order.
    for (QAction *item : control<QMenu>(*editor, "menuedit")->actions())
        edit << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(edit, QStringList({"&Undo", "&Redo", "-", "&Find", "Find &Next", "-", "Select &All", "&Copy",
                                 "&Paste", "Cu&t"}));
}

TEST_F(ItemListEditorTest, ControlsFollowTheScreenSize)
{
    // The screen size has to be in the state before the editor is opened, because its layout is
    // derived from it.
    state.screenWidth = 800;
    state.screenHeight = 600;
    // Worked through: 2280 × 1.25 / 15 = 190 and 2400 gives 200, while 7335 gives 611.25 and 3135
    // gives 261.25, which come out as 611 and 261.
    open();
    // 2280, 2400, 7335, 3135 twips, a quarter larger, at 15 twips a pixel.
    EXPECT_EQ(noteBox()->geometry(), QRect(190, 200, 611, 261));
    // Fonts grow by the same quarter: 30 × 1.25 = 37.5 points.
    EXPECT_DOUBLE_EQ(control<QLabel>(*editor, "Label2")->font().pointSizeF(), 37.5);
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below the
    // menu bar.
    EXPECT_EQ(editor->findChild<QWidget *>("client")->geometry().top(),
              editor->findChild<QMenuBar *>()->geometry().bottom() + 1);
}

TEST_F(ItemListEditorTest, OpensOnTheFirstItemWithPaddingRemoved)
{
    giveItems({"alpha", "beta"});
    open();
    EXPECT_EQ(entries(), QStringList({"alpha", "beta"}));
    EXPECT_EQ(itemList()->currentRow(), 0);
    // The record holds "alpha" padded to 20 characters; label, list and note must all show the
    // text without its trailing blanks.
    EXPECT_EQ(itemNameLabel()->text(), "alpha");
    EXPECT_EQ(noteBox()->toPlainText(), "note of alpha");
    EXPECT_TRUE(noteBox()->hasFocus());
    EXPECT_TRUE(control<QPushButton>(*editor, "Command4")->isVisible());
    // With an item to edit the clipboard command is enabled, unlike in a section without items.
    EXPECT_TRUE(control<QAction>(*editor, "menucut")->isEnabled());
}

// The window's first paint has the list and the item: they are in place as it is shown, before
// the platform activates it, and that activation, the first, loads nothing a second time.
TEST_F(ItemListEditorTest, ShownWithItsListAndItemBeforeItsActivation)
{
    giveItems({"alpha", "beta"});
    // Built by hand, because open() waits for the activation and this test has to look before it
    // happens.
    editor = std::make_unique<ItemListEditor>(main, fake.platform, commands.forEditor(), 7);
    editor->show();
    EXPECT_FALSE(editor->isActiveWindow());
    EXPECT_EQ(entries(), QStringList({"alpha", "beta"}));
    EXPECT_EQ(noteBox()->toPlainText(), "note of alpha");
    EXPECT_TRUE(noteBox()->isVisible());

    // A trap for a second load: if the activation read the record again, only "alpha" would remain
    // in the list.
    state.document.record().itemcount[0] = 1;
    // Renamed before the platform activates it, as the title window does, it shows the new name.
    editor->setWindowTitle(QStringLiteral("Friends"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    EXPECT_EQ(entries(), QStringList({"alpha", "beta"}));
    EXPECT_TRUE(noteBox()->hasFocus());
    EXPECT_EQ(control<QLabel>(*editor, "Label2")->text(), "Friends");
}
// The description becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct NewItemCase
{
    const char *description;
    QString answer;
    std::string name; // as the record holds it; empty when nothing is added
};

class ItemListEditorNewItemTest : public ItemListEditorTest, public ::testing::WithParamInterface<NewItemCase>
{
};

TEST_P(ItemListEditorNewItemTest, NamesAreTrimmedLowerCasedAndCut)
{
    const NewItemCase &c = GetParam();
    giveItems({"alpha"});
    open();
    // The cursor starts at the beginning of the note, so the typed text lands in front. It is
    // expected in the record below, which shows that the open note is stored before the new item
    // replaces it.
    QTest::keyClicks(noteBox(), "typed ");
    state.document.setChanged(false);
    // Set after the typing, because a key in the note drops the pending search.
    pendSearch();
    addItem(c.answer);

    ASSERT_EQ(fake.dialogs.inputRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.inputRequests[0].prompt, "ENTER NEW ITEM (20 chars)");
    EXPECT_EQ(fake.dialogs.inputRequests[0].title, "New Item");
    EXPECT_EQ(fake.dialogs.inputRequests[0].defaultText, "");
    // Blank and cancelled answers must leave everything alone: the count, the change flag, the
    // search and the shown item.
    if (c.name.empty()) {
        EXPECT_EQ(state.document.record().itemcount[0], 1);
        EXPECT_FALSE(state.document.isChanged());
        EXPECT_EQ(state.search.text, "plan");
        EXPECT_EQ(itemNameLabel()->text(), "alpha");
        return;
    }
    EXPECT_EQ(state.document.record().itemcount[0], 2);
    // Storing the note drops the three trailing blanks that giveItems() put there.
    EXPECT_EQ(state.document.record().itemtext[0][0], "typed note of alpha");
    EXPECT_EQ(state.document.record().itemname[0][1], c.name);
    EXPECT_EQ(state.document.record().itemtext[0][1], "");
    // The record keeps one byte per character, so the widget text is turned into Latin-1 before
    // the bytes are compared.
    EXPECT_EQ(entries().last().toLatin1().toStdString(), c.name);
    EXPECT_EQ(itemList()->currentRow(), 1);
    EXPECT_EQ(itemNameLabel()->text().toLatin1().toStdString(), c.name);
    EXPECT_EQ(noteBox()->toPlainText(), "");
    EXPECT_TRUE(noteBox()->hasFocus());
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_FALSE(state.search.found);
    EXPECT_EQ(state.search.text, "");
}

// "A Name Longer Than Twenty" has 25 characters and is cut after the 20th, the "t". The eight-bit
// literals are split because a hex escape takes in every hex digit that follows: the "c" of "cole"
// and the "b" of "ber" would otherwise join the escape.
INSTANTIATE_TEST_SUITE_P(
    Answers, ItemListEditorNewItemTest,
    ::testing::Values(NewItemCase{"MixedCase", "  Mixed Case Name  ", "mixed case name"},
                      NewItemCase{"EightBitLetters", QString::fromUtf8("\u00C9COLE \u00DCber"),
                                  "\xE9"
                                  "cole \xFC"
                                  "ber"},
                      NewItemCase{"LongName", "A Name Longer Than Twenty", "a name longer than t"},
                      NewItemCase{"OnlyBlanks", "    ", ""}, NewItemCase{"Cancelled", "", ""}),
    [](const ::testing::TestParamInfo<NewItemCase> &test) { return test.param.description; });

// Pairs a raw count from the record with the number of rows it may produce, held within 0 to 20.
struct CountCase
{
    const char *name;
    std::int16_t itemcount;
    int listed;
};

class ItemListEditorCountTest : public ItemListEditorTest, public ::testing::WithParamInterface<CountCase>
{
};

// A file may hold any count; the window never goes outside the twenty slots.
TEST_P(ItemListEditorCountTest, HostileCountsAreClampedAndTwentyIsFull)
{
    const CountCase &c = GetParam();
    // All twenty slots are named, so the number of rows depends on the count alone and not on
    // blank slots.
    for (int item = 0; item < 20; ++item)
        state.document.record().itemname[1][item] = "item " + std::to_string(item + 1);
    state.document.record().itemcount[1] = c.itemcount;
    open(8);
    EXPECT_EQ(itemList()->count(), c.listed);

    addItem("extra");
    // A full list refuses before asking, so there is a message but no input request.
    if (c.listed == 20) {
        ASSERT_EQ(fake.dialogs.messages.size(), 1u);
        EXPECT_EQ(fake.dialogs.messages[0].text, "Full to 20 items");
        EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::Ok);
        EXPECT_TRUE(fake.dialogs.inputRequests.empty());
        EXPECT_EQ(itemList()->count(), 20);
    } else {
        // A negative count is treated as 0: the new item takes the first slot, replacing "item 1",
        // and the stored count becomes 1 instead of -32767 or 0.
        EXPECT_EQ(entries(), QStringList({"extra"}));
        EXPECT_EQ(state.document.record().itemcount[1], 1);
    }
    // Everything above worked on list 1; list 0 must not have been touched.
    EXPECT_TRUE(state.document.record().itemname[0][0].empty());
}

// Both ends of the 16-bit range are tried, along with the values on and just past the limits: -1,
// 20 and 21.
INSTANTIATE_TEST_SUITE_P(Counts, ItemListEditorCountTest,
                         ::testing::Values(CountCase{"Lowest", -32768, 0}, CountCase{"MinusOne", -1, 0},
                                           CountCase{"Twenty", 20, 20}, CountCase{"TwentyOne", 21, 20},
                                           CountCase{"Highest", 32767, 20}),
                         CaseName());

TEST_F(ItemListEditorTest, DeletingTheMiddleItemRenumbersAndShowsNothing)
{
    giveItems({"a", "b", "c", "d", "e"});
    open();
    // Row 2 is "c", with two items after it that have to move up.
    choose(2);
    pendSearch();
    fake.dialogs.messageAnswers.push_back(MessageAnswer::Yes);
    QTest::mouseClick(control<QPushButton>(*editor, "Command2"), Qt::LeftButton);

    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Delete this item? (c) ?");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(entries(), QStringList({"a", "b", "d", "e"}));
    EXPECT_EQ(state.document.record().itemcount[0], 4);
    // The stored name is still padded, so only its first character is compared. Slot 2 now holds
    // what was in slot 3.
    EXPECT_EQ(state.document.record().itemname[0][2].substr(0, 1), "d");
    // The blanks at the end show that items move up exactly as stored, without being trimmed on
    // the way.
    EXPECT_EQ(state.document.record().itemtext[0][3], "note of e   ");
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(state.search.text, "");
    expectEditingHidden();
    EXPECT_TRUE(control<QPushButton>(*editor, "Command4")->isVisible());

    // After the deletion no item is current, so renaming only reports that and does not ask for a
    // name.
    QTest::mouseClick(control<QPushButton>(*editor, "Command4"), Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text, "No item current");
    EXPECT_EQ(fake.dialogs.messages[1].icon, MessageIcon::Information);
    EXPECT_EQ(fake.dialogs.messages[1].buttons, MessageButtons::Ok);
    EXPECT_TRUE(fake.dialogs.inputRequests.empty());

    // The same row number now belongs to "d"; this checks that rows and slots still agree after
    // the move.
    choose(2);
    EXPECT_EQ(itemNameLabel()->text(), "d");
    EXPECT_EQ(noteBox()->toPlainText(), "note of d");
}

TEST_F(ItemListEditorTest, DeletingTheOnlyItemHidesTheEditing)
{
    open();
    // The added item becomes current at once, so it can be deleted without being chosen first.
    addItem("solo");
    fake.dialogs.messageAnswers.push_back(MessageAnswer::Yes);
    QTest::mouseClick(control<QPushButton>(*editor, "Command2"), Qt::LeftButton);
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(state.document.record().itemcount[0], 0);
    expectEditingHidden();
    EXPECT_FALSE(control<QPushButton>(*editor, "Command4")->isVisible());
}

TEST_F(ItemListEditorTest, DeleteNotConfirmedKeepsTheItem)
{
    giveItems({"a", "b"});
    open();
    // No and Cancel must behave alike. The flag is cleared in each round so that one answer cannot
    // hide a change made by the other.
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        state.document.setChanged(false);
        fake.dialogs.messageAnswers.push_back(answer);
        QTest::mouseClick(control<QPushButton>(*editor, "Command2"), Qt::LeftButton);
        EXPECT_EQ(entries(), QStringList({"a", "b"}));
        EXPECT_EQ(state.document.record().itemcount[0], 2);
        EXPECT_TRUE(noteBox()->isVisible());
        EXPECT_TRUE(noteBox()->hasFocus());
        // Asking changes nothing in the document, so there is nothing to save.
        EXPECT_FALSE(state.document.isChanged());
    }
}

TEST_F(ItemListEditorTest, RenameTakesTheTrimmedLowerCaseName)
{
    giveItems({"a", "b"});
    open();
    choose(1);
    // Goes to the start of the note; "!note of b" in the record afterwards shows that renaming
    // also keeps unsaved typing.
    QTest::keyClicks(noteBox(), "!");
    pendSearch();
    fake.dialogs.inputAnswers.push_back("  Better NAME ");
    QTest::mouseClick(control<QPushButton>(*editor, "Command4"), Qt::LeftButton);

    ASSERT_EQ(fake.dialogs.inputRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.inputRequests[0].prompt, "Rename Section (20 chars)");
    EXPECT_EQ(fake.dialogs.inputRequests[0].title, "New Name");
    // The old name is offered without its padding, ready to be edited.
    EXPECT_EQ(fake.dialogs.inputRequests[0].defaultText, "b");
    EXPECT_EQ(entries(), QStringList({"a", "better name"}));
    EXPECT_EQ(itemNameLabel()->text(), "better name");
    EXPECT_EQ(state.document.record().itemname[0][1], "better name");
    EXPECT_EQ(state.document.record().itemtext[0][1], "!note of b");
    EXPECT_EQ(state.search.text, "");
    EXPECT_TRUE(noteBox()->hasFocus());

    // A blank answer keeps the name from the previous rename and still returns the focus to the
    // note.
    fake.dialogs.inputAnswers.push_back("   ");
    QTest::mouseClick(control<QPushButton>(*editor, "Command4"), Qt::LeftButton);
    EXPECT_EQ(itemNameLabel()->text(), "better name");
    EXPECT_TRUE(noteBox()->hasFocus());
}

TEST_F(ItemListEditorTest, TypedTextSurvivesChoosingAnotherItem)
{
    giveItems({"a", "b"});
    open();
    QTest::keyClicks(noteBox(), "typed ");
    EXPECT_TRUE(state.document.isChanged());
    choose(1);
    EXPECT_EQ(noteBox()->toPlainText(), "note of b");
    // Coming back reads the note from the record again, so this proves it was stored when the
    // other item was chosen.
    choose(0);
    EXPECT_EQ(noteBox()->toPlainText(), "typed note of a");
    EXPECT_EQ(state.document.record().itemtext[0][0], "typed note of a");
}

// The parameter names a way to close the window, and the same text serves as the test name.
// "closeEvent" matches none of the comparisons and so falls through to a plain close().
class ItemListEditorClosingTest : public ItemListEditorTest,
                                  public ::testing::WithParamInterface<const char *>
{
protected:
    void closeEditor()
    {
        // Copied into a std::string so that the comparisons below look at the characters and not
        // at pointers.
        const std::string way = GetParam();
        if (way == "Command3")
            QTest::mouseClick(control<QPushButton>(*editor, "Command3"), Qt::LeftButton);
        else if (way == "menuexit")
            control<QAction>(*editor, "menuexit")->trigger();
        else if (way == "AltX")
            QTest::keyClick(editor.get(), Qt::Key_X, Qt::AltModifier);
        else
            editor->close();
    }
};

TEST_P(ItemListEditorClosingTest, StoresTheItemAndTheUnmovedSlider)
{
    giveItems({"a", "b"});
    // A value the editor's slider does not move away from.
    state.document.setConfidence(7, 0);
    open();
    choose(1);
    // Typed but not yet stored, so closing is the step that has to write it to the record.
    QTest::keyClicks(noteBox(), "kept ");
    closeEditor();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(state.document.record().itemtext[0][1], "kept note of b");
    EXPECT_EQ(state.document.record().confidence(7), 0);
    // One of eight values is 0 and the others are 100, so the mean is 700 / 8 = 87.5, shown as 88.
    EXPECT_EQ(control<QLabel>(main, "Label5")->text().trimmed(), "88");

    // A new editor has only the record to read from, so the text must have got there.
    open();
    choose(1);
    EXPECT_EQ(noteBox()->toPlainText(), "kept note of b");
}

INSTANTIATE_TEST_SUITE_P(Ways, ItemListEditorClosingTest,
                         ::testing::Values("Command3", "menuexit", "AltX", "closeEvent"),
                         [](const ::testing::TestParamInfo<const char *> &test) { return test.param; });

TEST_F(ItemListEditorTest, MovingTheSliderStoresTheConfidence)
{
    open(8);
    control<QScrollBar>(*editor, "HScroll1")->setValue(50);
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(control<QLabel>(*editor, "Label6")->text(), "50");
    EXPECT_EQ(state.document.record().confidence(8), 50);
    // Only section 8 was moved; its neighbour keeps the starting value of 100.
    EXPECT_EQ(state.document.record().confidence(7), 100);
    // The mean is now (7 × 100 + 50) / 8 = 93.75, shown as 94.
    EXPECT_EQ(control<QLabel>(main, "Label5")->text().trimmed(), "94");
}

TEST_F(ItemListEditorTest, OpenedBySearchShowsTheHitAndKeepsTheSearch)
{
    giveItems({"a", "b", "c"});
    state.document.record().itemtext[0][1] = "the plan here";
    pendSearch();
    // The search counts items from 1, so item 2 is row 1 and slot 1 of the record.
    state.search.item = 2;
    open(7, ItemListEditor::Opening::AtMatch);
    EXPECT_EQ(itemList()->currentRow(), 1);
    EXPECT_EQ(noteBox()->textCursor().selectedText(), "plan");
    // "the " takes four characters, so the hit starts at 4, counted from 0.
    EXPECT_EQ(noteBox()->textCursor().selectionStart(), 4);
    // Showing the hit moves the cursor and fills the box, yet it must not disturb the search that
    // led here.
    EXPECT_EQ(state.search.position, 9);
    EXPECT_TRUE(state.search.found);

    // A key typed by the user does end the search, as the note no longer is what was searched.
    QTest::keyClick(noteBox(), Qt::Key_X);
    EXPECT_EQ(state.search.text, "");
}

TEST_F(ItemListEditorTest, ClipboardCommandsActOnTheItemText)
{
    giveItems({"a"});
    open();
    // Two blanks go in front and, after the move to the end, three behind, giving "  note of a
    // ".
    QTest::keyClicks(noteBox(), "  ");
    noteBox()->moveCursor(QTextCursor::End);
    QTest::keyClicks(noteBox(), "   ");
    control<QAction>(*editor, "menuall")->trigger();
    // Select All leaves out the trailing blanks but keeps the leading ones.
    EXPECT_EQ(noteBox()->textCursor().selectedText(), "  note of a");

    state.document.setChanged(false);
    pendSearch();
    control<QAction>(*editor, "menucut")->trigger();
    // The clipboard gets the selection without its outer blanks; the box loses all of it.
    EXPECT_EQ(fake.clipboard.contents, "note of a");
    EXPECT_EQ(noteBox()->toPlainText(), "   ");
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(state.search.text, "");

    // Cutting has set the flag and dropped the search, so both are prepared again to test pasting
    // by itself.
    state.document.setChanged(false);
    pendSearch();
    control<QAction>(*editor, "menupaste")->trigger();
    // The cut left the cursor at the start, so the pasted text stands before the three remaining
    // blanks.
    EXPECT_EQ(noteBox()->toPlainText(), "note of a   ");
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(state.search.text, "");
}

TEST_F(ItemListEditorTest, PasteTakesOnlyWhatFitsTheNote)
{
    open();
    addItem("full");
    // The note holds 400 characters and is empty, so the first 400 of these 450 go in and the last
    // 50 are dropped.
    fake.clipboard.contents = QString(450, u'x');
    control<QAction>(*editor, "menupaste")->trigger();
    // Closing stores the note, which makes the result readable from the record.
    editor->close();
    EXPECT_EQ(state.document.record().itemtext[0][0], std::string(400, 'x'));
}

TEST_F(ItemListEditorTest, SearchCommandsStoreTheShownItemFirst)
{
    giveItems({"a"});
    open();
    QTest::keyClicks(noteBox(), "x");
    control<QAction>(*editor, "menufind")->trigger();
    EXPECT_EQ(state.document.record().itemtext[0][0], "xnote of a");
    // The cursor is still behind the "x", so the "y" follows it and the second command has
    // something new to store.
    QTest::keyClicks(noteBox(), "y");
    control<QAction>(*editor, "menufindnext")->trigger();
    EXPECT_EQ(state.document.record().itemtext[0][0], "xynote of a");
}

TEST_F(ItemListEditorTest, TitleWindowRenamesTheSectionAndLabel2Follows)
{
    open(8);
    // Scheduled before the trigger, because the title window is modal and the trigger does not
    // return until it closes. The callback runs inside that window's event loop, fills in the name
    // and confirms it.
    QTimer::singleShot(0, [] {
        auto *title = qobject_cast<ListTitleDialog *>(QApplication::activeModalWidget());
        // In a lambda the assertion leaves only the lambda, which keeps the lines below from using
        // a null window.
        ASSERT_NE(title, nullptr);
        control<EightBitLineEdit>(*title, "Text1")->setText("Ch&ores");
        control<QPushButton>(*title, "Command1")->click();
    });
    control<QAction>(*editor, "menureplace")->trigger();
    // The main window's menu keeps the ampersand for its shortcut, while the editor's title and
    // Label2 show the name without it.
    EXPECT_EQ(control<QAction>(main, "menutodo")->text(), "Ch&ores");
    EXPECT_EQ(editor->windowTitle(), "Chores");
    EXPECT_EQ(control<QLabel>(*editor, "Label2")->text(), "Chores");
}

} // namespace
