/*
 * Checks which widget holds the keyboard focus and the selection once the main window is active
 * again after a box, a modeless window or another program took the activation. The base fixture
 * gives the window real modal boxes next to fake platform services, and two parameterised fixtures
 * derive from it, one for ways to start a search and one for ways to come back. A test performs
 * its action, usually calls settle(), then asserts. Several then type into whatever has the focus,
 * so that a focus in the wrong place shows as text in the wrong box.
 */
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "fakes/ModalBoxDialogs.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/HelpWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The main window with boxes that really open and close over it, so it loses and regains the
// activation as it does on the desktop.
class ActivationTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Activation and focus need a shown window, and the window system grants them later, so a
        // failed wait ends the test before its body runs.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Lets the activations that closing boxes and windows cause arrive.
    void settle()
    {
        // The first wait returns as soon as the window is active. The further 30 ms keep the event
        // loop running so that handlers queued by the activation finish before the test looks at
        // the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::qWait(30);
    }

    // Types where the focus is, as the user's next keys would land.
    void typeNext(const char *keys)
    {
        // The application is asked for its focus widget instead of a box being named, because the
        // point is to find out where the keys go. With no focus widget the assertion fails and
        // returns before any key is sent.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, QLatin1String(keys));
    }

    // Clicks Command1, then gives Text1 the focus explicitly, so the starting point does not
    // depend on where the click left it. An empty text types nothing and just sets up the view.
    void openIdeaViewTypingIn(const char *text)
    {
        QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
        control<LimitedTextBox>(window, "Text1")->setFocus();
        QTest::keyClicks(control<LimitedTextBox>(window, "Text1"), QLatin1String(text));
    }

    // Runs `act` on the next modal window once it is active, as a user can only act in it then.
    void whenModalActive(std::function<void(QWidget *)> act)
    {
        // As a child of the window the timer goes away with it, even when no modal window turns
        // up.
        auto *poll = new QTimer(&window);
        // The lambda copies the pointer and `act`, since this method returns long before the timer
        // first fires.
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isActiveWindow())
                return;
            // The timer is removed once its window is found, so `act` is meant for one window. It
            // is still emitting its signal here and owns the running lambda, hence deleteLater()
            // and not delete.
            poll->deleteLater();
            act(modal);
        });
        // Callers start the poll before the command that opens the modal window. That command
        // blocks until the window closes, and the timer fires inside the window's own event loop.
        poll->start(5);
    }

    // The members are built in this order and destroyed in reverse: the platform is made from the
    // boxes and the fakes, and the window from the state and the platform, so the window has to
    // come last.
    ProgramState state;
    FakePlatform fake;
    ModalBoxDialogs boxes;
    Platform platform{boxes, fake.clipboard, fake.printer, fake.starter, fake.screen};
    MainWindow window{state, platform};
};

// One way to start a search in the text "a plan, a plan", with the text expected after the match
// is typed over.
struct SearchStart
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char *name;
    // Gets the fixture as well as the window, because one case has to settle and to act in a modal
    // window halfway through.
    std::function<void(ActivationTest &, MainWindow &, ModalBoxDialogs &)> start;
    // Text1 after the user's next key "x".
    const char *typedOver;
};

// GoogleTest finds this through the argument's namespace and prints the name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const SearchStart &start, std::ostream *out)
{
    *out << start.name;
}

class SearchFocusTest : public ActivationTest, public ::testing::WithParamInterface<SearchStart>
{
};

// The untitled title is where the old activation handling put the focus after every box.
TEST_P(SearchFocusTest, TheMatchStaysSelectedInItsBoxAndTheNextKeyReplacesIt)
{
    // The word stands at characters 2 to 5 and 10 to 13, so the text left after typing "x" tells
    // which of the two matches was selected.
    showSectionFileText(window, 1, "a plan, a plan");
    GetParam().start(*this, window, boxes);
    settle();

    // Guards the test's premise: without a box the window would not have lost the activation, and
    // the checks below would prove nothing.
    EXPECT_GT(boxes.boxesShown, 0);
    EXPECT_EQ(QApplication::focusWidget(), control<LimitedTextBox>(window, "Text1"));
    EXPECT_EQ(control<LimitedTextBox>(window, "Text1")->textCursor().selectedText(), "plan");
    typeNext("x");
    EXPECT_EQ(control<LimitedTextBox>(window, "Text1")->toPlainText(), GetParam().typedOver);
    EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->text(), "Tallowby");
}

INSTANTIATE_TEST_SUITE_P(
    Starts, SearchFocusTest,
    ::testing::Values(SearchStart{"FindFirst",
                                  [](ActivationTest &, MainWindow &main, ModalBoxDialogs &boxes) {
                                      // The capital letter is deliberate: the selected text is
                                      // "plan", so the search has to ignore case.
                                      boxes.inputAnswers = {"Plan"};
                                      control<QAction>(main, "menufind")->trigger();
                                  },
                                  "a x, a plan"},
                      // The item-list editor's Find Next leaves the match for the main window to show.
                      SearchStart{"FindNextInTheItemListEditor",
                                  [](ActivationTest &test, MainWindow &main, ModalBoxDialogs &boxes) {
                                      boxes.inputAnswers = {"plan"};
                                      control<QAction>(main, "menufind")->trigger();
                                      // The first search must have shown its match, with the
                                      // window active again, before the editor opens. Its Find
                                      // Next then goes on to the second "plan".
                                      test.settle();
                                      test.whenModalActive([](QWidget *editor) {
                                          control<QAction>(*editor, "menufindnext")->trigger();
                                      });
                                      control<QAction>(main, "menutodo")->trigger();
                                      // The desktop hands the activation back once the editor has gone.
                                      main.activateWindow();
                                  },
                                  "a plan, a x"},
                      SearchStart{"DoubleClick",
                                  [](ActivationTest &, MainWindow &main, ModalBoxDialogs &boxes) {
                                      QTest::mouseClick(control<QPushButton>(main, "Command1"),
                                                        Qt::LeftButton);
                                      // The answer is queued beforehand because the question is
                                      // asked while the double click is still being handled.
                                      boxes.messageAnswers = {MessageAnswer::Yes};
                                      doubleClickAt(control<LimitedTextBox>(main, "Text1"), 4);
                                      ASSERT_EQ(boxes.messages.size(), 1u);
                                      EXPECT_EQ(boxes.messages[0].text,
                                                "search text for \"plan\"?   (then use Findnext)");
                                  },
                                  "a x, a plan"}),
    [](const ::testing::TestParamInfo<SearchStart> &test) { return std::string(test.param.name); });

// Find first takes the activation back as its match shows, before the desktop hands it back
// after the box: the match, its box's focus and the ring then reach the screen in one frame.
TEST_F(ActivationTest, FindFirstFocusesItsMatchBeforeTheDesktopActivatesTheWindowAgain)
{
    showSectionFileText(window, 1, "a plan, a plan");
    boxes.inputAnswers = {"plan"};
    // There is no settle() after this on purpose. Waiting would let the desktop's own activation
    // arrive and hide whether the search took it back by itself.
    control<QAction>(window, "menufind")->trigger();

    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), control<LimitedTextBox>(window, "Text1"));
    EXPECT_EQ(control<LimitedTextBox>(window, "Text1")->textCursor().selectedText(), "plan");
}

TEST_F(ActivationTest, FindNextWithoutASearchLeavesTheFocusWhereTheUserTypes)
{
    openIdeaViewTypingIn("notes");
    control<QAction>(window, "menufindnext")->trigger();
    settle();

    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Do Findfirst first");
    EXPECT_EQ(QApplication::focusWidget(), control<LimitedTextBox>(window, "Text1"));
    // The "!" must follow "notes", which shows that the cursor position survived the box as well
    // as the focus.
    typeNext("!");
    EXPECT_EQ(control<LimitedTextBox>(window, "Text1")->toPlainText(), "notes!");
    EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->text(), "Tallowby");
}

// One way for the main window to become active again after another window had the activation.
struct Return
{
    const char *name;
    std::function<void(MainWindow &)> comeBack;
};

void PrintTo(const Return &way, std::ostream *out)
{
    *out << way.name;
}

class ReturnFocusTest : public ActivationTest, public ::testing::WithParamInterface<Return>
{
};

TEST_P(ReturnFocusTest, ComingBackFromAnotherProgramLeavesTheFocusWhereTheUserTypes)
{
    openIdeaViewTypingIn("notes");
    // A plain top-level window of this process plays the other program. It stays open until the
    // test ends, so the main window comes back by `comeBack` and not because the other window
    // closed.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // Without this wait the main window might not have lost the activation yet, and coming back
    // would test nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    GetParam().comeBack(window);
    settle();

    EXPECT_EQ(QApplication::focusWidget(), control<LimitedTextBox>(window, "Text1"));
    typeNext("!");
    EXPECT_EQ(control<LimitedTextBox>(window, "Text1")->toPlainText(), "notes!");
    EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->text(), "Tallowby");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReturnFocusTest,
    ::testing::Values(Return{"SwitchedTo", [](MainWindow &main) { main.activateWindow(); }},
                      Return{"HandOverFromASecondStart", [](MainWindow &main) { main.comeForward(); }}),
    [](const ::testing::TestParamInfo<Return> &test) { return std::string(test.param.name); });

// Closing one of the program's modeless windows hands control back as a modal one does.
TEST_F(ActivationTest, ClosingTheHelpOrGraphWindowRunsTheActivationHandling)
{
    // The two calls return different window types. Wrapping them in one std::function type that
    // yields a QMainWindow pointer lets a single loop run both.
    for (auto open : {std::function<QMainWindow *()>([this] { return &window.showHelp(); }),
                      std::function<QMainWindow *()>([this] { return &window.showGraph(); })}) {
        openIdeaViewTypingIn("");
        control<LimitedTextBox>(window, "Text1")->setFocus();
        // The new caption is a probe: Label14(1) shows "Plus", without the marker, only if the
        // activation handling has copied it again.
        control<QPushButton>(window, "Command2")->setText(QStringLiteral("Pl&us"));
        QMainWindow *other = open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other));
        const std::string name = other->objectName().toStdString();
        other->close();
        window.activateWindow();
        settle();

        // Here the focus is expected to move to Text7 with its text selected, the opposite of
        // coming back from another program, where it stays in Text1.
        EXPECT_EQ(QApplication::focusWidget(), control<EightBitLineEdit>(window, "Text7")) << name;
        EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->selectedText(), "Tallowby");
        EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("Label14(1)"))->text(), "Plus");
        QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    }
}

} // namespace
