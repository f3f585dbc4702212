// The main window keeps its item-list editor and word list built between openings. Each opening
// must still show what a window built for it shows, whatever the last opening left behind.

#include "CaseName.h"
#include "fakes/Controls.h"
#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/dialogs/WordListDialog.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/LimitedTextBox.h"
#include "session/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Opening = ItemListEditor::Opening;

// Rows are read from top to bottom, so a comparison of two results also compares the order of the
// entries. A list without rows gives an empty QStringList.
QStringList entriesOf(const QListWidget &list)
{
    QStringList entries;
    for (int row = 0; row < list.count(); ++row)
        entries << list.item(row)->text();
    return entries;
}

// Qt's focusWidget() is the child that has the focus or would get it once the window is active, so
// this does not depend on the window being active at that moment. A null result becomes "(none)",
// which keeps it apart from a focused widget whose object name is empty.
QString focusedName(const QWidget &window)
{
    const QWidget *focused = window.focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

// What an opening of the item-list editor shows, as the user meets it.
struct EditorView
{
    QStringList entries;
    // Row numbers rather than texts, so that two items with equal names still count as different
    // selections.
    QList<int> selectedRows;
    bool noteShown = false;
    QString note;
    QString noteSelection;
    QString itemName;
    bool renameShown = false;
    QString title;
    QString caption;
    QString tag;
    QColor background;
    int slider = 0;
    QString sliderValue;
    bool clipboardEnabled = false;
    QString focused;
    bool maximised = false;
    // Position and size within the note's parent widget, so a layout left over from an earlier
    // opening shows up as a difference even when all the texts agree.
    QRect noteGeometry;

    // Compares all the fields. A field added to EditorView has to be filled in viewOf and added
    // both here and in PrintTo. Left out here, a difference in it would pass unnoticed; left out
    // of PrintTo, a failure would print two views that look the same.
    bool operator==(const EditorView &other) const
    {
        return entries == other.entries && selectedRows == other.selectedRows &&
               noteShown == other.noteShown && note == other.note && noteSelection == other.noteSelection &&
               itemName == other.itemName && renameShown == other.renameShown && title == other.title &&
               caption == other.caption && tag == other.tag && background == other.background &&
               slider == other.slider && sliderValue == other.sliderValue &&
               clipboardEnabled == other.clipboardEnabled && focused == other.focused &&
               maximised == other.maximised && noteGeometry == other.noteGeometry;
    }
};

// GoogleTest finds this by argument-dependent lookup when a comparison of two views fails, so it
// must stay in the namespace of EditorView. Without it the failure message would not name the
// differing field.
void PrintTo(const EditorView &view, std::ostream *out)
{
    QStringList rows;
    for (const int row : view.selectedRows)
        rows << QString::number(row);
    *out << "entries [" << view.entries.join(u',').toStdString() << "] selected ["
         << rows.join(u',').toStdString() << "] note " << (view.noteShown ? "shown" : "hidden") << " \""
         << view.note.toStdString() << "\" selection \"" << view.noteSelection.toStdString() << "\" item \""
         << view.itemName.toStdString() << "\" rename " << view.renameShown << " title \""
         << view.title.toStdString() << "\" caption \"" << view.caption.toStdString() << "\" tag "
         << view.tag.toStdString() << " ground " << view.background.name().toStdString() << " slider "
         << view.slider << "/" << view.sliderValue.toStdString() << " clipboard " << view.clipboardEnabled
         << " focus " << view.focused.toStdString() << " maximised " << view.maximised << " note at "
         << view.noteGeometry.x() << "," << view.noteGeometry.y() << " " << view.noteGeometry.width() << "x"
         << view.noteGeometry.height();
}

// Call this while the editor is open. QWidget::isVisible() is false for a child of a hidden
// window, so after closing, noteShown and renameShown would be false whatever the controls' own
// state. The result holds copies of the values and can outlive the editor.
EditorView viewOf(const ItemListEditor &editor)
{
    const auto *list = control<QListWidget>(editor, "unsortedlist");
    const auto *note = control<LimitedTextBox>(editor, "Text1");
    EditorView view;
    view.entries = entriesOf(*list);
    for (const QListWidgetItem *item : list->selectedItems())
        view.selectedRows << list->row(item);
    view.noteShown = note->isVisible();
    view.note = note->toPlainText();
    view.noteSelection = note->textCursor().selectedText();
    view.itemName = control<QLabel>(editor, "Label1")->text();
    view.renameShown = control<QPushButton>(editor, "Command4")->isVisible();
    view.title = control<QLabel>(editor, "Label2")->text();
    view.caption = editor.windowTitle();
    view.tag = editor.property("tag").toString();
    view.background = editor.palette().color(QPalette::Window);
    view.slider = control<QScrollBar>(editor, "HScroll1")->value();
    view.sliderValue = control<QLabel>(editor, "Label6")->text();
    view.clipboardEnabled = control<QAction>(editor, "menucut")->isEnabled();
    view.focused = focusedName(editor);
    view.maximised = editor.isMaximized();
    view.noteGeometry = note->geometry();
    return view;
}

// The main window lives as long as the test, so two openings through its commands can reach the
// same kept editor or word list. The tests leave something behind in one opening, then check the
// next against literal values or against a window built on the spot.
class KeptWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        main.show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to type
        // or check focus with a main window that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    // Items of list 1 or 2 as a file brings them: blank-padded.
    void giveItems(int section, const std::vector<std::string> &names)
    {
        // Section 7 is stored at index 0 and any other number at index 1, so only 7 and 8 are
        // meant to be passed.
        const std::size_t list = section == 7 ? 0 : 1;
        // Slots beyond the new names keep their old contents; only the count shortens the list.
        // After {"ann", "bob"}, a call with {"carl"} rewrites slot 0, leaves bob in slot 1 and
        // sets the count to 1.
        for (std::size_t i = 0; i < names.size(); ++i) {
            state.document.record().itemname[list][i] = names[i] + "  ";
            state.document.record().itemtext[list][i] = "the plan of " + names[i] + " ";
        }
        state.document.record().itemcount[list] = std::int16_t(names.size());
    }

    // Opens the main window's editor as its commands do and hands it, active, to `inside`.
    void openEditor(int section, Opening opening, const std::function<void(ItemListEditor &)> &inside)
    {
        // The first callable opens the editor through the main window and the second receives it
        // while it is open. The close after `inside` ends the modal opening, so a callback passed
        // in need not close the editor itself.
        ModalWindows::whileOpen<ItemListEditor>(
            [&] {
                if (opening == Opening::AtMatch)
                    main.openItemListAtMatch(section);
                else
                    main.openItemList(section);
            },
            [&](ItemListEditor &editor) {
                inside(editor);
                editor.close();
            });
    }

    // What the main window's editor shows at this opening.
    EditorView keptView(int section, Opening opening)
    {
        // The view is copied out inside the callback, because visibility and focus have to be read
        // before the editor closes.
        EditorView view;
        openEditor(section, opening, [&view](ItemListEditor &editor) { view = viewOf(editor); });
        return view;
    }

    // What an editor built for this opening shows, the same way modal over the main window.
    EditorView freshView(int section, Opening opening)
    {
        EditorView view;
        // A local editor with the main window as parent, built from the state as it is at this
        // call and destroyed on return. It therefore carries nothing over from earlier openings
        // and serves as the reference for keptView.
        ItemListEditor fresh(main, fake.platform, commands.forEditor(), section, &main, opening);
        ModalWindows::whileOpen<ItemListEditor>([&fresh] { fresh.exec(); },
                                                [&view](ItemListEditor &editor) {
                                                    view = viewOf(editor);
                                                    editor.close();
                                                });
        return view;
    }

    // Goes through the menu action, so it reads the main window's own word list and not a new one.
    // It rejects the dialog after reading, which ends the opening without choosing a word.
    QStringList words()
    {
        QStringList found;
        ModalWindows::whileOpen<WordListDialog>([this] { control<QAction>(main, "menuwordlist")->trigger(); },
                                                [&found](WordListDialog &words) {
                                                    found = entriesOf(*control<QListWidget>(words, "List1"));
                                                    words.reject();
                                                });
        return found;
    }

    // The order of these members matters: the main window is built from the state and the
    // platform, and the commands from the main window. Members are destroyed in reverse, so each
    // outlives what was built from it.
    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    EditorCommands commands{main, fake.platform};
};

// The first opening leaves row 1 current, an edited note and a changed window title. The record
// then gets a shorter list, a new section name and another confidence, and the second opening must
// show those values in every control checked.
TEST_F(KeptWindowsTest, TheEditorReopenedShowsTheRecordAsItIsNow)
{
    giveItems(7, {"ann", "bob"});
    openEditor(7, Opening::AtFirstItem, [](ItemListEditor &editor) {
        control<QListWidget>(editor, "unsortedlist")->setCurrentRow(1);
        QTest::keyClicks(editor.noteBox(), "typed ");
        editor.setWindowTitle(QStringLiteral("Renamed"));
    });
    // The typed text went in at the start of the note and reached the record. The record's
    // trailing blank is gone, because the edited text replaces the whole padded field.
    ASSERT_EQ(state.document.record().itemtext[0][1], "typed the plan of bob");

    // One item where there were two, so the row chosen in the first opening no longer exists.
    giveItems(7, {"carl"});
    // The ampersand marks an access key: the record holds "Fr&iends", while the window title and
    // Label2 are expected to read "Friends".
    state.document.setSectionName(7, "Fr&iends");
    state.document.record().confidence(7) = 30;
    openEditor(7, Opening::AtFirstItem, [](ItemListEditor &editor) {
        EXPECT_EQ(entriesOf(*control<QListWidget>(editor, "unsortedlist")), QStringList({"carl"}));
        EXPECT_EQ(editor.noteBox()->toPlainText(), "the plan of carl");
        EXPECT_TRUE(editor.noteBox()->hasFocus());
        EXPECT_EQ(control<QLabel>(editor, "Label1")->text(), "carl");
        EXPECT_EQ(editor.windowTitle(), "Friends");
        EXPECT_EQ(control<QLabel>(editor, "Label2")->text(), "Friends");
        EXPECT_EQ(editor.confidenceSlider()->value(), 30);
        EXPECT_EQ(control<QLabel>(editor, "Label6")->text(), "30");
    });
}

// While it is closed the kept editor is no window of the document's: an undo of its note there
// touches no control of it and leaves a pending search as it was.
TEST_F(KeptWindowsTest, AnUndoWhileTheEditorIsClosedKeepsTheSearch)
{
    // Typing "x" gives the undo something to take back. The search is set up only after the editor
    // has closed, so neither the typing nor the closing can be what changes it. The undo brings
    // back the record's text with its trailing blank, "the plan of ann ".
    giveItems(7, {"ann"});
    openEditor(7, Opening::AtFirstItem,
               [](ItemListEditor &editor) { QTest::keyClicks(editor.noteBox(), "x"); });
    state.search.text = "plan";
    state.search.found = true;
    control<QAction>(main, "menuundo")->trigger();
    EXPECT_EQ(state.document.record().itemtext[0][0], "the plan of ann ");
    EXPECT_TRUE(state.search.found);
}

// What one opening leaves: the record changed after it, or the window itself changed in it.
struct ReopeningCase
{
    const char *name;
    int firstSection;
    Opening firstOpening;
    // Runs inside the first opening and leaves the traces that the second must not show.
    std::function<void(ItemListEditor &, FakePlatform &)> inFirst;
    // Runs with the editor closed, between the two openings. It may be null when the case changes
    // nothing there.
    std::function<void(ProgramState &)> between;
    int section;
    Opening opening;
};

// Prints the case by its name; GoogleTest would otherwise fall back to dumping the bytes of the
// struct.
void PrintTo(const ReopeningCase &reopening, std::ostream *out)
{
    *out << reopening.name;
}

// Adds the parameter to the shared fixture by a second base, so the plain tests of KeptWindowsTest
// stay free of parameters.
class KeptEditorTest : public KeptWindowsTest, public ::testing::WithParamInterface<ReopeningCase>
{
};

TEST_P(KeptEditorTest, ASecondOpeningShowsWhatAWindowBuiltForItShows)
{
    const ReopeningCase &c = GetParam();
    giveItems(7, {"ann", "bob", "cid"});
    giveItems(8, {"dig", "eat"});
    // The search is set for all cases, though only openings at the match are meant to follow it.
    // In each item's text, "the plan of ...", "plan" takes places 5 to 8 counted from one, and 9
    // is the place just after it.
    state.search.text = "plan";
    state.search.found = true;
    state.search.section = 7;
    state.search.item = 2;
    state.search.position = 9;
    openEditor(c.firstSection, c.firstOpening, [&](ItemListEditor &editor) { c.inFirst(editor, fake); });
    // Calling an empty std::function throws std::bad_function_call, so cases with a null `between`
    // have to be skipped here.
    if (c.between)
        c.between(state);
    // Both views are taken after `between` has run, with the same section and opening, so a
    // difference points to something the kept editor carried over.
    const EditorView kept = keptView(c.section, c.opening);
    EXPECT_EQ(kept, freshView(c.section, c.opening));
}

// Leaves three traces at once: a current row other than the first, changed text and a selection.
// With ann, bob and cid it goes to row 2 and makes the note "typedthe plan of cid"; Shift+Left
// then selects the "d" of "typed".
void chooseLastAndType(ItemListEditor &editor, FakePlatform &)
{
    auto *list = control<QListWidget>(editor, "unsortedlist");
    list->setCurrentRow(list->count() - 1);
    QTest::keyClicks(editor.noteBox(), "typed");
    QTest::keyClick(editor.noteBox(), Qt::Key_Left, Qt::ShiftModifier);
}

void deleteShownItem(ItemListEditor &editor, FakePlatform &fake)
{
    // The answer has to be waiting before the click, because the question is asked while the click
    // is being handled.
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    control<QPushButton>(editor, "Command2")->click();
}

// Each row names a trace, the opening that leaves it and the opening that follows. In SliderMoved,
// for example, the slider is left at 90 and the record is then set to 30, so a reopened editor
// still showing 90 would differ from the new one.
const std::vector<ReopeningCase> reopenings = {
    {"SameSectionAfterTyping", 7, Opening::AtFirstItem, chooseLastAndType, nullptr, 7, Opening::AtFirstItem},
    {"OtherSection", 7, Opening::AtFirstItem, chooseLastAndType, nullptr, 8, Opening::AtFirstItem},
    {"BackFromTheOtherSection", 8, Opening::AtFirstItem, chooseLastAndType, nullptr, 7, Opening::AtFirstItem},
    {"AtTheMatchAfterAPlainOpening", 7, Opening::AtFirstItem, chooseLastAndType, nullptr, 7,
     Opening::AtMatch},
    {"PlainAfterOneAtTheMatch", 7, Opening::AtMatch, [](ItemListEditor &, FakePlatform &) {}, nullptr, 7,
     Opening::AtFirstItem},
    {"ListEmptiedBetween", 7, Opening::AtFirstItem, chooseLastAndType,
     [](ProgramState &state) { state.document.record().itemcount[0] = 0; }, 7, Opening::AtFirstItem},
    {"AfterADeletion", 7, Opening::AtFirstItem, deleteShownItem, nullptr, 7, Opening::AtFirstItem},
    {"RenamedInTheWindow", 7, Opening::AtFirstItem,
     [](ItemListEditor &editor, FakePlatform &) { editor.setWindowTitle(QStringLiteral("Renamed")); },
     nullptr, 7, Opening::AtFirstItem},
    {"SliderMoved", 7, Opening::AtFirstItem,
     [](ItemListEditor &editor, FakePlatform &) { editor.confidenceSlider()->setValue(90); },
     [](ProgramState &state) { state.document.record().confidence(7) = 30; }, 7, Opening::AtFirstItem},
    {"FocusLeftOnTheSlider", 7, Opening::AtFirstItem,
     [](ItemListEditor &editor, FakePlatform &) { editor.confidenceSlider()->setFocus(); }, nullptr, 7,
     Opening::AtFirstItem},
    {"ScreenSizeChanged", 7, Opening::AtFirstItem, chooseLastAndType,
     [](ProgramState &state) {
         // Changed while the editor is closed, so both views are taken with the new size.
         // `maximised` and `noteGeometry` are the fields that would reveal a layout kept from the
         // old one.
         state.screenWidth = 1024;
         state.screenHeight = 768;
     },
     7, Opening::AtFirstItem},
};

INSTANTIATE_TEST_SUITE_P(Reopenings, KeptEditorTest, ::testing::ValuesIn(reopenings), CaseName());

// Each label's colours, as "name window-colour text-colour".
QStringList labelColours(const QWidget &window)
{
    // findChildren also searches nested widgets. Two windows compare equal only if their labels
    // come in the same order, which holds for two editors that build their controls alike.
    QStringList colours;
    for (const QLabel *label : window.findChildren<QLabel *>())
        colours << label->objectName() + u' ' + label->palette().color(QPalette::Window).name() + u' ' +
                       label->palette().color(QPalette::WindowText).name();
    return colours;
}

// The main window's background is its own: chosen while the editor is closed, it leaves the kept
// editor's labels in the colours a new editor shows.
TEST_F(KeptWindowsTest, ABackgroundChosenBetweenOpeningsLeavesTheEditorsLabels)
{
    giveItems(7, {"ann"});
    // This empty opening gets the kept editor built before the colour changes. Without it the
    // later opening could be the first one, and nothing would have been kept across the change.
    openEditor(7, Opening::AtFirstItem, [](ItemListEditor &) {});
    control<QAction>(main, "menucolor2(3)")->trigger();
    QStringList kept;
    openEditor(7, Opening::AtFirstItem, [&kept](ItemListEditor &editor) { kept = labelColours(editor); });
    ItemListEditor fresh(main, fake.platform, commands.forEditor(), 7, &main, Opening::AtFirstItem);
    EXPECT_EQ(kept, labelColours(fresh));
}

// The words come out in alphabetical order, not in that of the text: "plan ahead" lists as ahead,
// plan. The second opening is checked inside its callback because the visibility of the list and
// of Label4 can only be read while the dialog is open.
TEST_F(KeptWindowsTest, TheWordListReopenedHoldsTheWordsOfNow)
{
    showSectionFileText(main, 1, "plan ahead");
    EXPECT_EQ(words(), QStringList({"ahead", "plan"}));
    showSectionFileText(main, 1, "budget");
    ModalWindows::whileOpen<WordListDialog>(
        [this] { control<QAction>(main, "menuwordlist")->trigger(); },
        [](WordListDialog &words) {
            EXPECT_EQ(entriesOf(*control<QListWidget>(words, "List1")), QStringList({"budget"}));
            EXPECT_EQ(control<QLabel>(words, "Label3")->text(), " 1");
            EXPECT_TRUE(control<QListWidget>(words, "List1")->isVisible());
            EXPECT_FALSE(control<QLabel>(words, "Label4")->isVisible());
            words.reject();
        });
}

// A word chosen and found the last time leaves nothing chosen, and no focus, for the next.
TEST_F(KeptWindowsTest, TheWordListReopenedAfterAFindStartsAsAFreshOne)
{
    showSectionFileText(main, 1, "plan ahead");
    ModalWindows::whileOpen<WordListDialog>([this] { control<QAction>(main, "menuwordlist")->trigger(); },
                                            [](WordListDialog &words) {
                                                // Row 1 is "plan", since "ahead" sorts before it.
                                                // The focus is moved to a button as well, so both a
                                                // kept selection and a kept focus would be noticed.
                                                control<QListWidget>(words, "List1")->setCurrentRow(1);
                                                control<QPushButton>(words, "Command1")->setFocus();
                                                control<QPushButton>(words, "Command2")->click();
                                            });
    // Proves that the find took place, so the first opening really did leave something behind.
    EXPECT_EQ(sectionBox(main, 1)->textCursor().selectedText(), QStringLiteral("plan"));

    QString keptFocus;
    QString keptCount;
    // Starts as true so that a callback that never ran could not pass for a list with nothing
    // selected.
    bool keptSelected = true;
    ModalWindows::whileOpen<WordListDialog>(
        [this] { control<QAction>(main, "menuwordlist")->trigger(); },
        [&](WordListDialog &words) {
            keptFocus = focusedName(words);
            keptCount = control<QLabel>(words, "Label3")->text();
            keptSelected = !control<QListWidget>(words, "List1")->selectedItems().isEmpty();
            words.reject();
        });
    // Built over the same main window and text as the kept dialog, so its focus, count and
    // selection are the values to expect.
    WordListDialog fresh(main, fake.platform);
    ModalWindows::whileOpen<WordListDialog>(
        [&fresh] { fresh.exec(); },
        [&](WordListDialog &words) {
            EXPECT_EQ(keptFocus, focusedName(words));
            EXPECT_EQ(keptCount, control<QLabel>(words, "Label3")->text());
            EXPECT_EQ(keptSelected, !control<QListWidget>(words, "List1")->selectedItems().isEmpty());
            words.reject();
        });
}

// With no word left, the reopened list says so and closes, as a new one would.
TEST_F(KeptWindowsTest, TheWordListReopenedWithNoWordsSaysSoAndCloses)
{
    showSectionFileText(main, 1, "plan ahead");
    EXPECT_EQ(words(), QStringList({"ahead", "plan"}));
    // Words of one letter fall below the minimum of four, so the section has text but gives no
    // entries.
    showSectionFileText(main, 1, "a b");
    // Triggered without whileOpen, because the dialog is expected to close by itself and leaves
    // nothing for a callback to do.
    control<QAction>(main, "menuwordlist")->trigger();
    // An assertion that stops the test, since back() on an empty container is undefined.
    ASSERT_FALSE(fake.dialogs.messages.empty());
    EXPECT_EQ(fake.dialogs.messages.back().text, "No words found (4 or more letters)");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
