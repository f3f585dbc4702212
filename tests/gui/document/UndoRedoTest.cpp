/*
 * Drives the main window and its child windows with simulated keys, clicks and queued dialog
 * answers, then compares the document record, what the controls show and the recovery copy on
 * disk. One fixture holds the program state, the fakes and the windows, and each test gets a fresh
 * one. A table of edit cases feeds a single parameterized test that notes values around the edit,
 * undoes, checks, redoes and checks again. The separate tests cover what a table row cannot
 * express, such as where a run of typing ends, saving, or a closed window. Undo keys follow the
 * focus, so the right window must be active first.
 */
#include "CaseName.h"
#include "core/document/FieldText.h"
#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ButtonNamesDialog.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/dialogs/OwnerNameDialog.h"
#include "gui/dialogs/ReviewDialog.h"
#include "gui/document/ProgramState.h"
#include "gui/document/ProjectFile.h"
#include "gui/document/RecoveryFile.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/widgets/SpinButton.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// Undo and Redo through the real windows, with the keys pressed where the focus is: every kind of
// edit is one step, undone and redone through the document, so the record, the controls that show
// it and the recovery copy all follow.

namespace {

using namespace std::chrono_literals;

// Sets up a small known document in a real main window and offers the steps the tests share. The
// expected texts, caret positions and counts in the cases below all rest on the values set here:
// section 2 holds "alpha beta", ten characters with "beta" starting at 6, and the first list holds
// ann and bob.
class UndoRedoFixture
{
public:
    UndoRedoFixture()
    {
        // The record is written directly, not through an edit, so the controls know nothing of it
        // until showRecord is called.
        ProjectRecord &record = state.document.record();
        record.sectiontext(2) = "alpha beta";
        record.itemcount[0] = 2;
        record.itemname[0][0] = "ann";
        record.itemname[0][1] = "bob";
        record.itemtext[0][0] = "note";
        main.showRecord();
        // The history reads its time from the fixture's counter, so typing in a test takes no time
        // at all unless the test advances it. The lambda captures this, so the history must not
        // ask for the time after the fixture is gone.
        state.document.history().setClock([this] { return now; });
        main.show();
    }

    // Where the user's keys go: the focused control, or the active window.
    static QWidget *keyTarget(QWidget &fallback)
    {
        // Focus can be null while a window is active, for instance when no child control has taken
        // it; the key then goes to the window itself, and to the fallback if no window is active.
        if (QWidget *focused = QApplication::focusWidget())
            return focused;
        QWidget *active = QApplication::activeWindow();
        return active ? active : &fallback;
    }
    // The target is looked up anew at each press, because an undo may open another view and move
    // the focus before the redo is pressed.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(keyTarget(main), key, modifiers);
    }
    void undo() { press(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    // Read from the menu action, whose text names the step that would be undone: "&Undo Typing"
    // with such a step waiting, plain "&Undo" with none.
    QString undoCaption() { return control<QAction>(main, "menuundo")->text(); }

    // The returned reference is good only while the editor member holds this window; resetting the
    // member or calling this again destroys it.
    ItemListEditor &openPeople()
    {
        editor = std::make_unique<ItemListEditor>(main, fake.platform, commands.forEditor(), 7);
        editor->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return *editor;
    }
    // The main window hands out the graph, so cases reach it again through showGraph instead of
    // keeping the reference from here.
    ProjectionGraphWindow &openGraph()
    {
        ProjectionGraphWindow &graph = main.showGraph();
        graph.designMode();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&graph));
        return graph;
    }
    // Serves any dialog that has its text in "Text1" and its confirming button in "Command1". The
    // dialog is shown without a nested event loop, so the code here can go on to type and click in
    // it, and it is destroyed on return.
    template <typename Dialog> void renameIn(const QString &typed)
    {
        Dialog dialog(main, fake.platform);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto *box = control<EightBitLineEdit>(dialog, "Text1");
        // Select all and Backspace clear the old text first, so the result is exactly what is
        // typed and not an addition to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, typed);
        QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        // The undo keys that follow are meant for the main window, so it has to be active again
        // before this returns.
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    // Joins the rows as the list shows them, "ann,bob" at the start. It needs an open editor, so
    // cases that use it must open one in prepare, before the first reading.
    QString entries() const
    {
        QStringList names;
        auto *list = control<QListWidget>(*editor, "unsortedlist");
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names.join(u',');
    }

    // The record as this instance's newest recovery copy holds it.
    static std::optional<ProjectRecord> recoveryCopy()
    {
        // QDir::Time puts the latest modified file first, so the first readable match is the
        // newest copy.
        const QFileInfoList copies =
            QDir(RecoveryFile::directory()).entryInfoList({"*.kov"}, QDir::Files, QDir::Time);
        for (const QFileInfo &copy : copies) {
            ProjectRecord record;
            // A file that cannot be read is passed over and the next older one tried; a fresh
            // record for each file keeps a failed read from leaving values behind. With no
            // readable copy the result is empty, which callers take as not there yet.
            if (!copy.fileName().startsWith("set-aside-") && ProjectFile::read(copy.filePath(), record))
                return record;
        }
        return std::nullopt;
    }

    // The order of these members matters: main is built from state and fake, and commands and
    // editor are built from main. Destruction runs backwards, so the editor goes while its main
    // window still exists.
    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    EditorCommands commands{main, fake.platform};
    std::unique_ptr<ItemListEditor> editor;
    // Advanced by hand in the tests; the history's clock returns it.
    std::chrono::milliseconds now{0};
};

// One row of the table. The test calls prepare, reads field and shown, makes the edit, and reads
// both again after the edit, the undo and the redo.
struct EditCase
{
    std::string name;
    // Makes the edit as a user does; the focus stays where the edit left it.
    std::function<void(UndoRedoFixture &)> edit;
    // Takes a record as its argument so that the same reading serves the live document and the
    // record loaded from a recovery copy.
    std::function<std::string(const ProjectRecord &)> field;
    // What the control that shows the field shows.
    std::function<QString(UndoRedoFixture &)> shown;
    // The words expected after "&Undo " in the menu once the edit is made.
    QString subject;
    // The text view open after the undo (0: the main view or another window), with the part
    // selected there.
    int view = 0;
    int selectionStart = 0;
    int selectionLength = 0;
    // Brings the window to where the edit is made, which changes nothing.
    std::function<void(UndoRedoFixture &)> prepare = nullptr;
};

std::string number(int value)
{
    return std::to_string(value);
}

QString plusText(UndoRedoFixture &f)
{
    return QString::fromStdString(sectionBox(f.main, 2)->fileText());
}

// Ctrl+End fixes the caret, at 10 with the fixture's text, so the typing that follows is appended
// and the selection after an undo can be predicted.
void openPlusAtEnd(UndoRedoFixture &f)
{
    openSection(f.main, 2);
    sectionBox(f.main, 2)->setFocus();
    QTest::keyClick(sectionBox(f.main, 2), Qt::Key_End, Qt::ControlModifier);
}

void openPeople(UndoRedoFixture &f)
{
    f.openPeople();
}

void openGraph(UndoRedoFixture &f)
{
    f.openGraph();
}

// Each row fills EditCase in member order, so the three numbers after the subject are the view,
// the selection start and the selection length. Rows that leave off the tail get 0, 0, 0 and no
// prepare.
std::vector<EditCase> editCases()
{
    const auto plus = [](const ProjectRecord &r) { return r.sectiontext(2); };
    // The returned lambda keeps the bare pointer, which is sound for the string literals passed
    // here; a pointer into a temporary string would dangle by the time the test runs.
    const auto label = [](const char *name) {
        return [name](UndoRedoFixture &f) { return control<QLabel>(f.main, name)->text(); };
    };
    // Puts the count and every name slot into one string, so a change in number, order or spelling
    // shows up in a single comparison. The fixture's list starts "2:ann,bob,", and each further
    // slot adds a comma even when blank.
    const auto list = [](const ProjectRecord &r) {
        std::string names = number(r.itemcount[0]) + ":";
        for (const std::string &name : r.itemname[0])
            names += FieldText::trimTrailingBlanks(name) + ",";
        return names;
    };
    return {
        {"Typing",
         [](UndoRedoFixture &f) {
             openPlusAtEnd(f);
             QTest::keyClicks(sectionBox(f.main, 2), " gamma");
         },
         plus, plusText, "Typing", 2, 10, 0},
        {"Cut",
         [](UndoRedoFixture &f) {
             openPlusAtEnd(f);
             // Selects "beta", characters 6 to 9. After the undo the same range, start 6 and
             // length 4, must be selected again.
             sectionBox(f.main, 2)->selectFileRange(6, 4);
             control<QAction>(f.main, "menucut")->trigger();
         },
         plus, plusText, "Cut", 2, 6, 4},
        {"Paste",
         [](UndoRedoFixture &f) {
             openPlusAtEnd(f);
             // The clipboard is filled before the action runs. With an empty selection at 6 the
             // paste only inserts, giving "alpha Xbeta", and the undo must leave the caret at 6
             // with nothing selected.
             f.fake.clipboard.contents = "X";
             sectionBox(f.main, 2)->selectFileRange(6, 0);
             control<QAction>(f.main, "menupaste")->trigger();
         },
         plus, plusText, "Paste", 2, 6, 0},
        {"SelectAllAndDelete",
         [](UndoRedoFixture &f) {
             openPlusAtEnd(f);
             QTest::keyClick(sectionBox(f.main, 2), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(sectionBox(f.main, 2), Qt::Key_Delete);
         },
         plus, plusText, "Delete", 2, 0, 10},
        {"ProjectTitle",
         [](UndoRedoFixture &f) {
             EightBitLineEdit *box = f.main.titleBox();
             box->setFocus();
             box->end(false);
             QTest::keyClicks(box, "Plan");
         },
         [](const ProjectRecord &r) { return r.projecttitle; },
         [](UndoRedoFixture &f) { return f.main.titleBox()->text(); }, "Typing", 0, 0, 0,
         [](UndoRedoFixture &f) { openSection(f.main, 1); }},
        {"SectionSlider",
         [](UndoRedoFixture &f) {
             f.main.sectionSlider()->setFocus();
             // Three key presses must merge into one step, since the test expects an empty history
             // after a single undo.
             for (int press = 0; press < 3; ++press)
                 QTest::keyClick(f.main.sectionSlider(), Qt::Key_PageDown);
         },
         [](const ProjectRecord &r) { return number(r.confidence(3)); },
         [](UndoRedoFixture &f) { return QString::number(f.main.sectionSlider()->value()); }, "Confidence", 3,
         0, 0, [](UndoRedoFixture &f) { openSection(f.main, 3); }},
        {"RatingSlider",
         [](UndoRedoFixture &f) {
             f.main.ratingSlider()->setFocus();
             // Two different keys on the same slider also have to count as one step.
             QTest::keyClick(f.main.ratingSlider(), Qt::Key_PageDown);
             QTest::keyClick(f.main.ratingSlider(), Qt::Key_Left);
         },
         [](const ProjectRecord &r) { return number(r.rating); },
         [](UndoRedoFixture &f) { return QString::number(f.main.ratingSlider()->value()); }, "Rating"},
        {"Rename", [](UndoRedoFixture &f) { f.renameIn<ButtonNamesDialog>("Gain"); },
         [](const ProjectRecord &r) { return r.sectionname(2); },
         [](UndoRedoFixture &f) { return sectionButton(f.main, 2)->text(); }, "Rename"},
        {"OwnerName", [](UndoRedoFixture &f) { f.renameIn<OwnerNameDialog>("Ann Lee"); },
         [](const ProjectRecord &r) { return r.yourname; }, label("Label17"), "Your Name"},
        {"Review", [](UndoRedoFixture &f) { f.renameIn<ReviewDialog>("Fine work"); },
         [](const ProjectRecord &r) { return r.review; }, label("Label10"), "Review"},
        {"CompanyName",
         [](UndoRedoFixture &f) {
             // The answer is queued before the action is triggered, because the input is asked for
             // while the action runs.
             f.fake.dialogs.inputAnswers.push_back("Acme");
             control<QAction>(f.main, "menucompany")->trigger();
         },
         [](const ProjectRecord &r) { return r.company; }, label("Label8"), "Company Name"},
        {"Colour", [](UndoRedoFixture &f) { control<QAction>(f.main, "menucolor2(3)")->trigger(); },
         [](const ProjectRecord &r) { return number(r.backcolor); },
         [](UndoRedoFixture &f) { return f.main.centralWidget()->palette().color(QPalette::Window).name(); },
         "Color"},
        {"NewItem",
         [](UndoRedoFixture &f) {
             f.fake.dialogs.inputAnswers.push_back("carol");
             QTest::mouseClick(control<QPushButton>(*f.editor, "Command1"), Qt::LeftButton);
         },
         list, [](UndoRedoFixture &f) { return f.entries(); }, "New Item", 0, 0, 0, openPeople},
        {"RenameItem",
         [](UndoRedoFixture &f) {
             f.fake.dialogs.inputAnswers.push_back("annie");
             QTest::mouseClick(control<QPushButton>(*f.editor, "Command4"), Qt::LeftButton);
         },
         list, [](UndoRedoFixture &f) { return f.entries(); }, "Rename Item", 0, 0, 0, openPeople},
        {"DeleteItem",
         [](UndoRedoFixture &f) {
             f.fake.dialogs.messageAnswers.push_back(MessageAnswer::Yes);
             QTest::mouseClick(control<QPushButton>(*f.editor, "Command2"), Qt::LeftButton);
             // The undo keys go to the active window, so the editor is brought forward again after
             // the question.
             f.editor->activateWindow();
         },
         list, [](UndoRedoFixture &f) { return f.entries(); }, "Delete Item", 0, 0, 0, openPeople},
        {"ItemNote",
         [](UndoRedoFixture &f) {
             QTest::keyClick(f.editor->noteBox(), Qt::Key_End, Qt::ControlModifier);
             QTest::keyClicks(f.editor->noteBox(), " more");
         },
         [](const ProjectRecord &r) { return r.itemtext[0][0]; },
         [](UndoRedoFixture &f) { return QString::fromStdString(f.editor->noteBox()->fileText()); }, "Typing",
         0, 0, 0, openPeople},
        {"GraphValue",
         [](UndoRedoFixture &f) {
             // Both clicks must join into one Graph Value step. The result is read as the height
             // of the bar's label, so the drawing is checked as well as the stored number.
             f.main.showGraph().barArrows(0)->downArrow()->click();
             f.main.showGraph().barArrows(0)->downArrow()->click();
         },
         [](const ProjectRecord &r) { return number(r.barheight[0]); },
         [](UndoRedoFixture &f) {
             return QString::number(control<QLabel>(f.main.showGraph(), "Label1(0)")->height());
         },
         "Graph Value", 0, 0, 0, openGraph},
        {"GraphText",
         [](UndoRedoFixture &f) {
             EightBitLineEdit *box = f.main.showGraph().textBox(DocumentField::GraphTitle, 0);
             box->setFocus();
             QTest::keyClicks(box, "Sales");
         },
         [](const ProjectRecord &r) { return r.graphtitle; },
         [](UndoRedoFixture &f) {
             return f.main.showGraph().textBox(DocumentField::GraphTitle, 0)->text().trimmed();
         },
         "Typing", 0, 0, 0, openGraph},
    };
}

// Runs the whole sequence for one row of the table, with its own fixture and windows.
class UndoRedoTest : public ::testing::TestWithParam<EditCase>
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no keys are sent to a window
        // that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.main));
        // Changed before the edit, so the recovery copy is kept after the undo too.
        f.state.document.setChanged(true);
    }

    // Polls for up to three seconds, reading the file afresh each time, since the copy need not be
    // on disk the moment undo or redo returns. Trailing blanks are trimmed on both sides so that
    // padding in the stored text does not count as a difference.
    void expectCopyHolds(const std::string &value)
    {
        const EditCase &c = GetParam();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const std::optional<ProjectRecord> copy = UndoRedoFixture::recoveryCopy();
                return copy &&
                       FieldText::trimTrailingBlanks(c.field(*copy)) == FieldText::trimTrailingBlanks(value);
            },
            3000))
            << "the recovery copy does not hold " << value;
    }

    UndoRedoFixture f;
};

TEST_P(UndoRedoTest, UndoPutsTheEditBackAndRedoMakesItAgain)
{
    const EditCase &c = GetParam();
    // A reference to the live record, so each later call of c.field sees the current state, while
    // before and after are copies that stay as they were.
    const ProjectRecord &record = f.state.document.record();
    if (c.prepare)
        c.prepare(f);
    const std::string before = c.field(record);
    const QString shownBefore = c.shown(f);
    c.edit(f);
    const std::string after = c.field(record);
    const QString shownAfter = c.shown(f);
    // Without this check a row whose edit did nothing would pass every comparison that follows.
    ASSERT_NE(after, before) << "the edit changed nothing";
    EXPECT_EQ(f.undoCaption(), "&Undo " + c.subject);
    // Makes a copy while the edit stands, so the check after the undo needs the copy to be brought
    // up to date with the old value.
    f.state.document.keepRecoveryCopy();

    f.undo();
    EXPECT_EQ(c.field(record), before);
    EXPECT_EQ(c.shown(f), shownBefore);
    if (c.view != 0) {
        EXPECT_TRUE(sectionBox(f.main, c.view)->isVisible());
        EXPECT_EQ(sectionBox(f.main, c.view)->fileSelectionStart(), c.selectionStart);
        EXPECT_EQ(sectionBox(f.main, c.view)->fileSelectionLength(), c.selectionLength);
    }
    expectCopyHolds(before);
    // The bare caption means nothing is left to undo. Had the edit been stored as two steps, the
    // caption would still name the first of them.
    EXPECT_EQ(f.undoCaption(), "&Undo") << "the edit was more than one step";

    f.redo();
    EXPECT_EQ(c.field(record), after);
    EXPECT_EQ(c.shown(f), shownAfter);
    expectCopyHolds(after);
}

INSTANTIATE_TEST_SUITE_P(Edits, UndoRedoTest, ::testing::ValuesIn(editCases()), CaseName());

// For tests that need their own sequence of steps. Unlike the parameterized test it does not mark
// the document changed at the start, so the changed flag can itself be tested.
class UndoRedoWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&f.main)); }

    LimitedTextBox *plus() { return sectionBox(f.main, 2); }
    std::string plusRecord() const { return f.state.document.record().sectiontext(2); }
    // The path is queued first because the file dialog's answer is taken while the save action
    // runs.
    void saveAs(const QString &path)
    {
        f.fake.dialogs.saveAnswers.push_back(path);
        control<QAction>(f.main, "menusave")->trigger();
    }

    UndoRedoFixture f;
    QTemporaryDir folder;
};

TEST_F(UndoRedoWindowTest, TwoWordsTypedWithAPauseAreTwoSteps)
{
    openPlusAtEnd(f);
    QTest::keyClicks(plus(), " one");
    // The clock stands still during typing, so this jump is the only thing that separates the two
    // words.
    f.now += 1500ms;
    QTest::keyClicks(plus(), " two");
    f.undo();
    EXPECT_EQ(plusRecord(), "alpha beta one");
    f.undo();
    EXPECT_EQ(plusRecord(), "alpha beta");
    // Without the pause the two words are one run of typing.
    QTest::keyClicks(plus(), " one two");
    // Both words came at the same clock time, so one undo must take away all eight characters. The
    // typing lands at the end because the undo before it put the caret back there.
    f.undo();
    EXPECT_EQ(plusRecord(), "alpha beta");
}

TEST_F(UndoRedoWindowTest, ACaretMovedByOtherKeysEndsTheRun)
{
    openPlusAtEnd(f);
    QTest::keyClicks(plus(), " one");
    // No time passes here, so only the caret move can split the typing. The text becomes ">alpha
    // beta one", and the first undo must remove just the ">".
    QTest::keyClick(plus(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(plus(), ">");
    f.undo();
    EXPECT_EQ(plusRecord(), "alpha beta one");
    f.undo();
    EXPECT_EQ(plusRecord(), "alpha beta");
}

TEST_F(UndoRedoWindowTest, UndoOpensTheViewOfTheTextItRestores)
{
    openPlusAtEnd(f);
    QTest::keyClicks(plus(), "!");
    f.main.returnToMainView();
    openSection(f.main, 3);
    // Moves the focus to another section's box, so the undo is asked for from a view that does not
    // show the text being restored.
    sectionBox(f.main, 3)->setFocus();
    f.undo();
    EXPECT_TRUE(plus()->isVisible());
    EXPECT_FALSE(sectionBox(f.main, 3)->isVisible());
    EXPECT_EQ(plus()->fileText(), "alpha beta");
    EXPECT_EQ(plus()->fileSelectionStart(), 10);
}

TEST_F(UndoRedoWindowTest, AChangeInAClosedWindowIsUndoneWithoutOpeningIt)
{
    ItemListEditor &editor = f.openPeople();
    QTest::keyClicks(editor.noteBox(), "x");
    editor.close();
    // Destroys the window, so the undo can act only on the record. The local reference editor must
    // not be used after this.
    f.editor.reset();
    f.main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.main));
    f.undo();
    EXPECT_EQ(f.state.document.record().itemtext[0][0], "note");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(f.main.findChild<ItemListEditor *>(), nullptr);
}

TEST_F(UndoRedoWindowTest, TheChangedFlagAndExitFollowTheHistory)
{
    // Makes the present state count as unchanged, the point the undo has to return to for the flag
    // to clear.
    f.state.document.setChanged(false);
    openPlusAtEnd(f);
    QTest::keyClicks(plus(), "!");
    EXPECT_TRUE(f.state.document.isChanged());
    f.undo();
    EXPECT_FALSE(f.state.document.isChanged());
    f.redo();
    EXPECT_TRUE(f.state.document.isChanged());
    // Exit asks about the redone change; the question left unanswered keeps the program running.
    f.fake.dialogs.messageAnswers.push_back(MessageAnswer::NoButton);
    control<QAction>(f.main, "menuexit")->trigger();
    ASSERT_EQ(f.fake.dialogs.messages.size(), 1u);
    EXPECT_TRUE(f.main.isVisible());
    f.undo();
    EXPECT_FALSE(f.state.document.isChanged());
    control<QAction>(f.main, "menuexit")->trigger();
    // The messages add up over the test, so a count still at 1 shows that this second Exit asked
    // nothing.
    EXPECT_EQ(f.fake.dialogs.messages.size(), 1u) << "Exit asked about a document undone to its saved state";
    EXPECT_FALSE(f.main.isVisible());
}

TEST_F(UndoRedoWindowTest, UndoAfterSaveGoesOnAndLeavesTheFileAlone)
{
    const QString path = folder.filePath("plan.kov");
    openPlusAtEnd(f);
    QTest::keyClicks(plus(), " one");
    saveAs(path);
    ASSERT_FALSE(f.state.document.isChanged());
    // Typing straight on after the save is a step of its own.
    QTest::keyClicks(plus(), " two");
    // The clock has not moved since " one", so it is the save that must separate the words. This
    // undo lands on the saved text and clears the flag; the next goes back past the save and sets
    // it again.
    f.undo();
    EXPECT_EQ(plusRecord(), "alpha beta one");
    EXPECT_FALSE(f.state.document.isChanged());
    f.undo();
    EXPECT_EQ(plusRecord(), "alpha beta");
    EXPECT_TRUE(f.state.document.isChanged());
    // The file is read back from disk to show that undoing past the save changed the document
    // alone.
    ProjectRecord saved;
    ASSERT_TRUE(ProjectFile::read(path, saved));
    EXPECT_EQ(FieldText::trimTrailingBlanks(saved.sectiontext(2)), "alpha beta one");
}

TEST_F(UndoRedoWindowTest, NewAndOpenStartAnEmptyHistory)
{
    const QString path = folder.filePath("plan.kov");
    openPlusAtEnd(f);
    QTest::keyClicks(plus(), " one");
    saveAs(path);
    QAction *undoItem = control<QAction>(f.main, "menuundo");
    ASSERT_TRUE(undoItem->isEnabled());
    control<QAction>(f.main, "menunew")->trigger();
    EXPECT_FALSE(undoItem->isEnabled());

    openPlusAtEnd(f);
    QTest::keyClicks(plus(), "typed");
    ASSERT_TRUE(undoItem->isEnabled());
    // The document has unsaved typing by now, so opening asks first: No discards the typing, and
    // the open dialog then takes the queued path.
    f.fake.dialogs.messageAnswers.push_back(MessageAnswer::No);
    f.fake.dialogs.openAnswers.push_back(path);
    control<QAction>(f.main, "MENUOPEN")->trigger();
    EXPECT_FALSE(undoItem->isEnabled());
    // With an empty history the keys must do nothing; the text stays as loaded from the file.
    f.undo();
    EXPECT_EQ(FieldText::trimTrailingBlanks(plusRecord()), "alpha beta one");
}

} // namespace

namespace {

// The text box's context menu offers the document's Undo in place of the box's own.
TEST_F(UndoRedoWindowTest, TheContextMenuUndoesThroughTheHistory)
{
    openPlusAtEnd(f);
    QTest::keyClicks(plus(), " one");
    bool offered = false;
    // The timer is set before the event is sent because the menu is expected to run its own event
    // loop, inside which the timer fires. The lambda writes to offered by reference, so that must
    // happen while this test is still running.
    QTimer::singleShot(0, [&offered] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // ASSERT leaves the lambda alone, not the test; if no menu is open, offered stays false
        // and the check at the end fails.
        ASSERT_NE(menu, nullptr);
        for (QAction *item : menu->actions())
            if (item->objectName() == "menuundo") {
                offered = true;
                item->trigger();
            }
        // Triggering an action from code does not close the menu, so it is closed here to let
        // sendEvent return.
        menu->close();
    });
    QContextMenuEvent opened(QContextMenuEvent::Keyboard, QPoint(1, 1), plus()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(plus(), &opened);
    EXPECT_TRUE(offered);
    EXPECT_EQ(plusRecord(), "alpha beta");
}

} // namespace
