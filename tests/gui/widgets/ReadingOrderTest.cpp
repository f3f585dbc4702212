/*
 * Opens the program's windows and views and checks with real key presses where the keyboard focus
 * starts and how it moves. ReadingOrderFixture runs a main window on a fake platform; each TabCase
 * supplies a function that opens its window there, and the test then walks the focus once round
 * with Tab and once back with Shift+Tab, comparing object names. Later tests reuse the fixture to
 * check that ordinary keys leave the project rating alone and that closing a text view returns the
 * focus to the main view's button. The focus exists only in an active window, so the openers wait
 * for activation.
 */
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ButtonNamesDialog.h"
#include "gui/dialogs/HistoryDialog.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/dialogs/ListTitleDialog.h"
#include "gui/dialogs/OwnerNameDialog.h"
#include "gui/dialogs/ReviewDialog.h"
#include "gui/dialogs/WordListDialog.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/texttools/ClipboardCommands.h"
#include "gui/texttools/SearchCommands.h"
#include "gui/views/BlackboardWindow.h"
#include "gui/views/MessageSignWindow.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window of the program, opened as a user opens it, for one test.
struct Opened
{
    // Not an owner: it may point at the fixture's main window or at a window the main window
    // keeps.
    QWidget *window = nullptr;
    // Owns the window when nothing else does.
    std::unique_ptr<QWidget> owned;
};

class ReadingOrderFixture
{
public:
    ReadingOrderFixture()
    {
        // Without an active window QApplication::focusWidget() is null, so the main window is
        // shown and activated before a test sends keys.
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    // Runs before the members are destroyed, so the main window still exists while the windows it
    // opened are closed. Windows with a parent are left to that parent.
    ~ReadingOrderFixture()
    {
        // The graph and help windows belong to the main window's run, not to the test.
        for (QWidget *other : QApplication::topLevelWidgets())
            if (other != &main && other->isVisible() && !other->parentWidget())
                other->close();
    }

    // Takes over a window made with new. The caller must keep the result for as long as it uses
    // the window, because dropping it deletes the window.
    Opened own(QWidget *window)
    {
        window->show();
        // A window with a parent counts as active with it before it has the activation itself.
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        return {window, std::unique_ptr<QWidget>(window)};
    }

    // A window the main window opens and keeps, by its design name.
    Opened kept(QAction *command, const char *designName)
    {
        // The command creates or shows the window during the trigger, so the search by object name
        // has to come after it.
        command->trigger();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(designName)) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(window));
                return {window, nullptr};
            }
        // The empty result makes the test stop at its null check instead of walking the focus of
        // some other window.
        ADD_FAILURE() << "no window " << designName;
        return {};
    }

    // Items are stored by section with section 7 at index 0, so section 8 goes to index 1. Must be
    // called before the editor is built on the section; a count of 0 sets up an empty list.
    void giveItems(int section, int count)
    {
        ProjectRecord &record = state.document.record();
        for (int i = 0; i < count; ++i) {
            record.itemname[section - 7][i] = "item " + std::to_string(i + 1);
            record.itemtext[section - 7][i] = "note " + std::to_string(i + 1);
        }
        record.itemcount[section - 7] = std::int16_t(count);
    }

    // The order of these members matters: main is built from state and fake, and search from main,
    // so each must come after what it refers to and is destroyed before it.
    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    SearchCommands search{main, fake.platform};
    ClipboardCommands clipboard{state, fake.platform};
};

struct TabCase
{
    const char *name;
    // Runs inside the test with the fixture ready, since a window cannot be created while the case
    // table is being built.
    std::function<Opened(ReadingOrderFixture &)> open;
    // Where the focus is once the window or view is open.
    const char *firstFocus;
    // Every stop of Tab once round, from the design's layout: by top, then left, with tops
    // closer than 120 twips in one row; a text view's own controls before the shared ones.
    QStringList order;
};

// gtest finds this by argument type and prints the case name in its messages instead of the bytes
// of the struct.
void PrintTo(const TabCase &tabCase, std::ostream *out)
{
    *out << tabCase.name;
}

class ReadingOrderTest : public ::testing::TestWithParam<TabCase>
{
protected:
    // The design names the key reaches from the focus, once round.
    static std::string walk(Qt::Key key, int steps)
    {
        QStringList names;
        for (int step = 0; step < steps; ++step) {
            // Each key goes to whichever widget has the focus at that moment, so the walk follows
            // the focus as a user would.
            QTest::keyClick(QApplication::focusWidget(), key);
            // A lost focus is recorded by name, so it shows up in the comparison at the step where
            // it happened.
            names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "(none)");
        }
        return names.join(' ').toStdString();
    }

    ReadingOrderFixture fixture;
};

TEST_P(ReadingOrderTest, TabAndShiftTabGoRoundInReadingOrder)
{
    const TabCase &tabCase = GetParam();
    // Held to the end of the test body, so an owned window lives through both walks and goes
    // before the fixture does.
    const Opened opened = tabCase.open(fixture);
    ASSERT_NE(opened.window, nullptr);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), tabCase.firstFocus);

    // The order is listed from the top of the window, not from where the focus starts, so the
    // expected walks are rotated to begin after firstFocus.
    const auto first = int(tabCase.order.indexOf(tabCase.firstFocus));
    ASSERT_GE(first, 0);
    const auto size = int(tabCase.order.size());
    QStringList forward, backward;
    // In the main view, size is 8 and first is 2. Step 1 forward gives index 3, Command4; step 1
    // back gives 1, Command8; step 3 back gives (2 - 3 + 16) % 8 = 7, Command6. Adding 2 * size
    // keeps the left side of % from going negative. The last step lands on firstFocus again.
    for (int step = 1; step <= size; ++step) {
        forward << tabCase.order[(first + step) % size];
        backward << tabCase.order[(first - step + 2 * size) % size];
    }
    // The forward walk has to come first and end where it began, because the backward list also
    // counts from firstFocus.
    EXPECT_EQ(walk(Qt::Key_Tab, size), forward.join(' ').toStdString());
    EXPECT_EQ(walk(Qt::Key_Backtab, size), backward.join(' ').toStdString());
}

Opened mainView(ReadingOrderFixture &test)
{
    return {&test.main, nullptr};
}

// A text view opens inside the main window, so that is the window returned, with nothing to own.
Opened textView(ReadingOrderFixture &test, int section)
{
    openSection(test.main, section);
    return {&test.main, nullptr};
}

Opened itemListEditor(ReadingOrderFixture &test, int section, int items)
{
    // The items go into the record first, so the editor is built on a section that already has
    // them.
    test.giveItems(section, items);
    return test.own(
        new ItemListEditor(test.main, test.fake.platform, {test.search, test.clipboard}, section));
}

// Must stay above tabCases: both are initialized at program start in the order written, and
// textViewOrder reads this list while the table is built.
const QStringList sharedControls = {"HScroll1", "Command8", "Command1"};

QStringList textViewOrder(const QStringList &own)
{
    return own + sharedControls;
}

// Names with a number in brackets are members of a control array and each is a stop of its own.
// The two item list cases differ by their content: with two items, Text1 and Command4 join the
// round and Text1 starts with the focus; with none, neither is a stop and the focus starts on
// Command1.
const std::vector<TabCase> tabCases = {
    // Command4 (4080) and Command2 (4200) stand 120 twips apart: two rows.
    {"MainView",
     mainView,
     "Command1",
     {"HScroll1", "Command8", "Command1", "Command4", "Command2", "Command5", "Command3", "Command6"}},
    {"IdeaViewUntitled", [](ReadingOrderFixture &test) { return textView(test, 1); }, "Text7",
     textViewOrder({"Text7", "Text1", "HScroll2"})},
    {"PlusView", [](ReadingOrderFixture &test) { return textView(test, 2); }, "Text2",
     textViewOrder({"Text2", "HScroll2"})},
    {"MinusView", [](ReadingOrderFixture &test) { return textView(test, 3); }, "Text3",
     textViewOrder({"Text3", "HScroll2"})},
    {"BackgroundView", [](ReadingOrderFixture &test) { return textView(test, 4); }, "Text4",
     textViewOrder({"Text4", "HScroll2"})},
    {"PlacesView", [](ReadingOrderFixture &test) { return textView(test, 5); }, "Text5",
     textViewOrder({"Text5", "HScroll2"})},
    {"ThingsView", [](ReadingOrderFixture &test) { return textView(test, 6); }, "Text6",
     textViewOrder({"Text6", "HScroll2"})},
    // The note box follows the list whose entry it shows.
    {"PeopleWithItems",
     [](ReadingOrderFixture &test) { return itemListEditor(test, 7, 2); },
     "Text1",
     {"Command1", "Command2", "Command3", "unsortedlist", "Text1", "Command4", "HScroll1"}},
    {"ToDoWithoutItems",
     [](ReadingOrderFixture &test) { return itemListEditor(test, 8, 0); },
     "Command1",
     {"Command1", "Command2", "Command3", "unsortedlist", "HScroll1"}},
    {"ChangeButton",
     [](ReadingOrderFixture &test) { return test.own(new ButtonNamesDialog(test.main, test.fake.platform)); },
     "Text1",
     {"List1", "Command1", "Command2", "Text1"}},
    {"ReplaceTitle",
     [](ReadingOrderFixture &test) {
         // The title dialog is built on an open item list editor, so the editor has to outlive
         // this function and is handed on in the result.
         Opened editor = itemListEditor(test, 7, 0);
         auto &list = static_cast<ItemListEditor &>(*editor.window);
         Opened title = test.own(new ListTitleDialog(list, test.main, test.fake.platform, &list));
         // Lets go of the dialog before the editor takes its place; otherwise the assignment would
         // delete the dialog that title.window points at.
         title.owned.release();
         title.owned = std::move(editor.owned);
         return title;
     },
     "Text1",
     {"Command1", "Command2", "Text1"}},
    {"YourName",
     [](ReadingOrderFixture &test) { return test.own(new OwnerNameDialog(test.main, test.fake.platform)); },
     "Text1",
     {"Command1", "Text1"}},
    {"TheReview",
     [](ReadingOrderFixture &test) { return test.own(new ReviewDialog(test.main, test.fake.platform)); },
     "Text1",
     {"Command1", "Text1"}},
    {"HistoryList",
     [](ReadingOrderFixture &test) {
         // The history is filled before the dialog is built, so the list it opens with has
         // entries.
         test.state.history.add("/tmp/one.kov");
         test.state.history.add("/tmp/two.kov");
         return test.own(new HistoryDialog(test.main, test.fake.platform));
     },
     "Command1",
     {"Command1", "Command2", "List1"}},
    {"WordList",
     [](ReadingOrderFixture &test) {
         // Puts words in section 1 first, so the word list has something to show.
         showSectionFileText(test.main, 1, "plans and more plans");
         return test.own(new WordListDialog(test.main, test.fake.platform));
     },
     "List1",
     {"List1", "Command2", "Command1"}},
    // The sign starts in its entry box, which is all it asks for.
    {"MessageSign",
     [](ReadingOrderFixture &test) {
         return test.own(new MessageSignWindow(test.state, test.fake.platform));
     },
     "Text1",
     {"Command1", "Text1"}},
    {"Help",
     [](ReadingOrderFixture &test) { return test.kept(control<QAction>(test.main, "menuhelp"), "helpform"); },
     "Command1",
     {"Command1", "Command2"}},
    {"GraphDesign",
     [](ReadingOrderFixture &test) {
         // The window is found and active before its design command runs; the stops listed below
         // are those of the design state, which starts in Text2.
         Opened graph = test.kept(control<QAction>(test.main, "menuprojs"), "proj");
         control<QAction>(*graph.window, "menudesign")->trigger();
         return graph;
     },
     "Text2",
     {"Text2", "graphlabel(0)", "graphlabel(1)", "graphlabel(2)", "Textvert(0)", "Textvert(1)", "Spin1(0)",
      "Spin1(1)", "Spin1(2)", "Spin1(3)", "Spin1(4)", "Spin1(5)", "Spin1(6)", "Spin1(7)", "Spin1(8)",
      "Text1(0)", "Text1(1)", "Text1(2)"}},
    {"Blackboard",
     [](ReadingOrderFixture &test) { return test.own(new BlackboardWindow(test.state, test.fake.platform)); },
     "Picture1",
     {"Picture1", "Command1", "Picture3(0)", "Picture3(1)", "Picture3(2)", "Picture3(3)", "Picture3(4)",
      "Picture3(5)", "Picture3(6)", "Picture3(7)"}},
};

INSTANTIATE_TEST_SUITE_P(Windows, ReadingOrderTest, ::testing::ValuesIn(tabCases),
                         [](const ::testing::TestParamInfo<TabCase> &tab) { return tab.param.name; });

} // namespace

namespace {

struct ViewCase
{
    const char *name;
    int section; // 0 for the main view
};

void PrintTo(const ViewCase &view, std::ostream *out)
{
    *out << view.name;
}

// Each test gets a new fixture, so a rating moved in one view cannot carry over to the next.
class RatingKeysTest : public ::testing::TestWithParam<ViewCase>
{
protected:
    ReadingOrderFixture fixture;
};

// Typing, Tab and Page Down from where a view puts the focus never move the project rating: it is
// reached where it stands, after the view's own controls.
TEST_P(RatingKeysTest, TypingTabAndPageDownLeaveTheRating)
{
    // Section 0 needs no opening, since the fixture already starts in the main view.
    if (GetParam().section != 0)
        openSection(fixture.main, GetParam().section);
    // In a text view this types into the focused box; in the main view the letters go to a button.
    QTest::keyClicks(QApplication::focusWidget(), "plan");
    // By the orders above, Tab goes from Command1 to Command4 in the main view, and in the plus
    // view from Text2 to HScroll2. Page Down moves a focused scroll bar, so the rating would
    // change here if Tab landed on it too early.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    // The control and the document are checked separately, so neither can change without the other
    // being noticed. 100 is the value both must still have.
    EXPECT_EQ(control<QScrollBar>(fixture.main, "HScroll1")->value(), 100);
    EXPECT_EQ(fixture.main.shownDocument().rating, 100);
}

INSTANTIATE_TEST_SUITE_P(Views, RatingKeysTest,
                         ::testing::Values(ViewCase{"Main", 0}, ViewCase{"Idea", 1}, ViewCase{"Plus", 2},
                                           ViewCase{"Minus", 3}, ViewCase{"Background", 4},
                                           ViewCase{"Places", 5}, ViewCase{"Things", 6}),
                         [](const ::testing::TestParamInfo<ViewCase> &view) { return view.param.name; });

class MainViewFocusTest : public ::testing::Test
{
protected:
    static std::string focused()
    {
        // An empty name stands for no focus, so a lost focus fails the comparison instead of
        // crashing on a null widget.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
    }

    ReadingOrderFixture fixture;
};

TEST_F(MainViewFocusTest, StartReturnAndPrintLeaveTheFocusOnTheIdeaButton)
{
    // The starting state is checked first, before any view has been opened.
    EXPECT_EQ(focused(), "Command1");
    for (int section = 1; section <= 6; ++section) {
        // Command1 is one of the shared controls, so it is still there in a text view, where
        // clicking it closes the view.
        openSection(fixture.main, section);
        // Clicked without moving the focus, as its access key does.
        control<QPushButton>(fixture.main, "Command1")->click();
        EXPECT_FALSE(fixture.main.isTextViewOpen());
        EXPECT_EQ(focused(), "Command1") << "after RETURN from section " << section;
    }
    // Printing is started from an open text view, so the checks below show that it goes back to
    // the main view as well as where the focus ends.
    openSection(fixture.main, 2);
    // The answers must be in place before the trigger, since the command asks its questions while
    // it runs.
    fixture.fake.dialogs.messageAnswers = {MessageAnswer::Yes, MessageAnswer::No};
    control<QAction>(fixture.main, "menuprintit")->trigger();
    EXPECT_FALSE(fixture.main.isTextViewOpen());
    EXPECT_EQ(focused(), "Command1");
}

} // namespace
