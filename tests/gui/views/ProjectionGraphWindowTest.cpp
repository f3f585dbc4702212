/*
 * Drives the projection graph window through a real main window, a document and scripted dialogs,
 * and compares what the window shows with what the document record holds. The two kinds of edit
 * travel differently. A bar step goes into the record at once, while typed text updates its show
 * label at once but waits in the window until Exit, a save or the closing of the program puts it
 * in the record. Much of the file checks the consequences: what survives the close box, what
 * reaches a saved file, and what a reused window shows when it is opened again. Most tests put
 * values straight into the record before opening the window, because opening is what loads them.
 */
#include "gui/views/ProjectionGraphWindow.h"
#include "CaseName.h"
#include "core/document/FieldText.h"
#include "core/graph/GraphRules.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/document/ProjectFile.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/HelpWindow.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// At 640 x 480 and 15 twips a pixel: the bars' design top 1320 and full height 4695.
constexpr int barBaseTop = 88;
// The pixel height of a bar worth 100. Other values scale down from it with integer division, so
// 60 gives 313 * 60 / 100 = 187 and 50 gives 156.
constexpr int fullBarHeight = 313;

// Holds the shared set-up without deriving from a gtest class, so that it can be combined with
// Test for plain cases and with TestWithParam for tables. Deriving it from Test would give the
// parameterised fixtures two Test bases.
class GraphWindow
{
protected:
    // Also serves when the graph is already open: showGraph() then returns the same window, and
    // the wait ends once it is active. The reference stays usable after a close, since the main
    // window keeps the graph built between openings.
    ProjectionGraphWindow &openGraph()
    {
        ProjectionGraphWindow &graph = main.showGraph();
        // Activation must have come and gone before the test switches modes itself.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&graph));
        return graph;
    }

    // Goes through the menu action, as a user does, so the focus moves to the title box as well.
    // Tests that type or click arrows need this mode, because the boxes and spinners are hidden in
    // show mode.
    ProjectionGraphWindow &openInDesignMode()
    {
        ProjectionGraphWindow &graph = openGraph();
        control<QAction>(graph, "menudesign")->trigger();
        return graph;
    }

    // The spinner is a composite whose two tool buttons are named "up" and "down", so arrow must
    // be one of those names. The click is a real mouse event on the button and runs the same path
    // as a user's step.
    static void clickArrow(ProjectionGraphWindow &graph, int bar, const char *arrow)
    {
        QTest::mouseClick(
            control<SpinButton>(graph, "Spin1", bar)->findChild<QToolButton *>(QLatin1String(arrow)),
            Qt::LeftButton);
    }

    // Record texts may be padded with blanks to a fixed width, so a stored "Kept" can carry a tail
    // of spaces. Compare record fields through this, while texts read from labels and boxes are
    // compared directly.
    static std::string trimmed(const std::string &field) { return FieldText::trimTrailingBlanks(field); }

    // Declaration order matters here: main is built from state and fake, so both must come before
    // it. Destruction runs in reverse, which takes the windows down while the document and the
    // platform still exist.
    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
};

class GraphWindowTest : public GraphWindow, public ::testing::Test
{
};

TEST_F(GraphWindowTest, OpensMaximisedInShowModeWithoutBlocking)
{
    ProjectionGraphWindow &graph = openGraph();
    EXPECT_EQ(graph.windowTitle(), "Projections");
    EXPECT_TRUE(graph.isMaximized());
    EXPECT_FALSE(graph.isModal());
    EXPECT_TRUE(graph.isShowMode());
    // The menu item of the current mode is the disabled one, so the two items also tell the user
    // which mode is on.
    EXPECT_FALSE(control<QAction>(graph, "menushow")->isEnabled());
    EXPECT_TRUE(control<QAction>(graph, "menudesign")->isEnabled());
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which a bare braced list could not be deduced. Lists further down that hold nothing but
    // labels do without it.
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             control<SpinButton>(graph, "Spin1", 0), control<SpinButton>(graph, "Spin1", 8),
             control<EightBitLineEdit>(graph, "Text2"), control<EightBitLineEdit>(graph, "Textvert", 1),
             control<EightBitLineEdit>(graph, "Text1", 2), control<EightBitLineEdit>(graph, "graphlabel", 0)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QWidget *shown : std::initializer_list<QWidget *>{
             control<QLabel>(graph, "Label2"), control<QLabel>(graph, "Labelvert", 1),
             control<QLabel>(graph, "labelhoriz", 2), control<QLabel>(graph, "graphlabelshow", 0),
             control<QLabel>(graph, "Label1", 8), control<QFrame>(graph, "Line1")})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    // A second showing only brings the one window forward.
    EXPECT_EQ(&main.showGraph(), &graph);
}

// The reverse of the opening state: each text has an edit box for design mode and a label for show
// mode in the same role, and the switch must swap them. The bars are not part of the swap, as they
// are drawn in both modes.
TEST_F(GraphWindowTest, DesignModeShowsTheEditorsAndTakesTheFocus)
{
    ProjectionGraphWindow &graph = openInDesignMode();
    EXPECT_FALSE(graph.isShowMode());
    EXPECT_FALSE(control<QAction>(graph, "menudesign")->isEnabled());
    for (QWidget *shown : std::initializer_list<QWidget *>{
             control<SpinButton>(graph, "Spin1", 0), control<SpinButton>(graph, "Spin1", 8),
             control<EightBitLineEdit>(graph, "Text2"), control<EightBitLineEdit>(graph, "Textvert", 0),
             control<EightBitLineEdit>(graph, "Text1", 1), control<EightBitLineEdit>(graph, "graphlabel", 2)})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             control<QLabel>(graph, "Label2"), control<QLabel>(graph, "Labelvert", 0),
             control<QLabel>(graph, "labelhoriz", 1), control<QLabel>(graph, "graphlabelshow", 2)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(control<EightBitLineEdit>(graph, "Text2")->hasFocus());
}

// One arrow click on one bar. Both heights are in the record's own units, where 100 is a full bar,
// and from may lie outside 0 to 100 because a record can hold such values.
struct SpinCase
{
    const char *name;
    std::int16_t from;
    const char *arrow;
    std::int16_t to;
};

// Lets gtest print a failing case as, for example, "99 up -> 100" instead of a dump of the
// struct's bytes.
std::ostream &operator<<(std::ostream &out, const SpinCase &step)
{
    return out << step.from << ' ' << step.arrow << " -> " << step.to;
}

class SpinClickTest : public GraphWindow, public ::testing::TestWithParam<SpinCase>
{
};

TEST_P(SpinClickTest, StoresTheValueResizesTheBarAndMarksOnlyAChange)
{
    // A bar in the middle of the nine, so that there is a neighbour on both sides to check for
    // stray writes.
    constexpr int bar = 4;
    // Written straight into the record before the window opens. That allows values outside the
    // range and leaves the changed flag clear, which the check of isChanged() below relies on.
    state.document.record().barheight[bar] = GetParam().from;
    ProjectionGraphWindow &graph = openInDesignMode();
    clickArrow(graph, bar, GetParam().arrow);

    EXPECT_EQ(state.document.record().barheight[bar], GetParam().to);
    // A click that moves nothing, such as up at 100 or down at 0, must not mark the document, or
    // the user would be asked to save an unchanged file.
    EXPECT_EQ(state.document.isChanged(), GetParam().to != GetParam().from);
    const GraphRules::BarPlace place = GraphRules::barPlace(GetParam().to, fullBarHeight, barBaseTop);
    // The x position is taken from the label itself, so this line pins the top, the width of 25
    // and the height, but says nothing about the horizontal place.
    EXPECT_EQ(control<QLabel>(graph, "Label1", bar)->geometry(),
              QRect(control<QLabel>(graph, "Label1", bar)->x(), place.top, 25, place.height));
    // Its neighbours are left alone.
    EXPECT_EQ(state.document.record().barheight[bar - 1], 100);
    // 100 is the height a fresh record gives its bars, so an untouched neighbour still reads 100.
    EXPECT_EQ(state.document.record().barheight[bar + 1], 100);
}

// A step is 2 and stops at the limit it moves towards: 99 up gives 100, not 101, and 1 down gives
// 0, not -1. A value already beyond that limit stays put, so 150 up remains 150 and -3 down
// remains -3. Moving back towards the range is an ordinary step without a jump to the limit: 150
// down gives 148 and -3 up gives -1.
INSTANTIATE_TEST_SUITE_P(
    Steps, SpinClickTest,
    ::testing::Values(SpinCase{"UpToTheTop", 99, "up", 100}, SpinCase{"DownToZero", 1, "down", 0},
                      SpinCase{"UpByTwo", 50, "up", 52}, SpinCase{"DownByTwo", 50, "down", 48},
                      SpinCase{"UpStaysAtTheTop", 100, "up", 100}, SpinCase{"DownStaysAtZero", 0, "down", 0},
                      SpinCase{"DownFromAboveTheTop", 150, "down", 148},
                      SpinCase{"UpStaysAboveTheTop", 150, "up", 150},
                      SpinCase{"UpFromBelowZero", -3, "up", -1},
                      SpinCase{"DownStaysBelowZero", -3, "down", -3}),
    CaseName());

// A value set through the accessibility interface. It is a double, unlike the record's 16-bit
// height, and stored is what must remain after it has been brought into 0 to 100.
struct ReaderSetting
{
    const char *name;
    std::int16_t from;
    double set;
    std::int16_t stored;
};

std::ostream &operator<<(std::ostream &out, const ReaderSetting &setting)
{
    return out << setting.name;
}

class ReaderSetTest : public GraphWindow, public ::testing::TestWithParam<ReaderSetting>
{
};

// A screen reader reads the spinner as a spin button of 0 to 100 in steps of 2, and a value it
// sets is stored as given, brought into the range, as an arrow stores its step.
TEST_P(ReaderSetTest, StoresTheValueInRangeAndTheBarShowsIt)
{
    constexpr int bar = 4;
    state.document.record().barheight[bar] = GetParam().from;
    ProjectionGraphWindow &graph = openInDesignMode();
    // Asks Qt for the interface as a screen reader's bridge would, so the test covers what is
    // exposed outside the program and not the spinner's own methods.
    QAccessibleInterface *spinner =
        QAccessible::queryAccessibleInterface(control<SpinButton>(graph, "Spin1", bar));
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->role(), QAccessible::SpinBox);
    QAccessibleValueInterface *value = spinner->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue(), 0);
    EXPECT_EQ(value->maximumValue(), 100);
    EXPECT_EQ(value->minimumStepSize(), 2);
    // The current value is reported as it stands in the record, even outside the announced range:
    // the case that starts at 150 reads 150 here although the maximum is 100.
    EXPECT_EQ(value->currentValue(), GetParam().from);

    value->setCurrentValue(GetParam().set);
    EXPECT_EQ(state.document.record().barheight[bar], GetParam().stored);
    // Setting the value the bar already has, 40 over 40, must leave the document unmarked, just
    // like an arrow click at a limit.
    EXPECT_EQ(state.document.isChanged(), GetParam().stored != GetParam().from);
    EXPECT_EQ(value->currentValue(), GetParam().stored);
    auto *shownBar = control<QLabel>(graph, "Label1", bar);
    EXPECT_EQ(shownBar->height(), GraphRules::barPlace(GetParam().stored, fullBarHeight, barBaseTop).height);
    // The drawn bar has a value interface of its own. It reports the record's value, not pixels: a
    // bar of 60 reads 60 while its label is 187 pixels high.
    QAccessibleValueInterface *drawn = QAccessible::queryAccessibleInterface(shownBar)->valueInterface();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->currentValue().toInt(), GetParam().stored);
}

// The odd 37 shows that a set value is not rounded to the step of 2. Unlike an arrow click, which
// takes 150 to 148, setting replaces the old value outright, so 150 goes directly to 60, and 150
// or -5 as the new value end at 100 and 0.
INSTANTIATE_TEST_SUITE_P(Values, ReaderSetTest,
                         ::testing::Values(ReaderSetting{"OddValueAsGiven", 100, 37, 37},
                                           ReaderSetting{"AboveTheTopIsTheTop", 50, 150, 100},
                                           ReaderSetting{"BelowZeroIsZero", 50, -5, 0},
                                           ReaderSetting{"FromOutsideTheRange", 150, 60, 60},
                                           ReaderSetting{"SameValueChangesNothing", 40, 40, 40}),
                         [](const auto &test) { return std::string(test.param.name); });

// Bars belong to colours in turn, bar modulo 3, so 1, 4 and 7 make up the second colour. When the
// three are zero, show mode hides them together with their colour patch and legend. Design mode
// brings them back, since a hidden bar could not be raised again.
TEST_F(GraphWindowTest, EmptyColourDisappearsInShowModeOnly)
{
    for (int bar : {1, 4, 7})
        state.document.record().barheight[bar] = 0;
    // Gives the colour a legend text, so the test proves that the label is hidden because of the
    // bars and not merely blank.
    state.document.record().legendlabel[1] = "Bananas";
    ProjectionGraphWindow &graph = openGraph();
    const std::initializer_list<QWidget *> yellowShown{
        control<QLabel>(graph, "Label1", 1), control<QLabel>(graph, "Label1", 4),
        control<QLabel>(graph, "Label1", 7), control<QLabel>(graph, "colorlab", 1),
        control<QLabel>(graph, "graphlabelshow", 1)};
    // Bars 0 and 8 stand for the first and third colours, which still have height and must not be
    // affected.
    const std::initializer_list<QWidget *> othersShown{
        control<QLabel>(graph, "Label1", 0),         control<QLabel>(graph, "Label1", 8),
        control<QLabel>(graph, "colorlab", 0),       control<QLabel>(graph, "colorlab", 2),
        control<QLabel>(graph, "graphlabelshow", 0), control<QLabel>(graph, "graphlabelshow", 2)};
    for (QWidget *hidden : yellowShown)
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QWidget *shown : othersShown)
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();

    control<QAction>(graph, "menudesign")->trigger();
    for (QWidget *shown : std::initializer_list<QWidget *>{
             control<QLabel>(graph, "colorlab", 1), control<QLabel>(graph, "Label1", 1),
             control<QLabel>(graph, "Label1", 7), control<SpinButton>(graph, "Spin1", 4),
             control<EightBitLineEdit>(graph, "graphlabel", 1)})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    // In design mode the zero bar counts as visible but has no height, so visibility alone does
    // not tell whether a bar has a value.
    EXPECT_EQ(control<QLabel>(graph, "Label1", 4)->height(), 0);

    // The hiding has to be worked out again on each return to show mode, not just when the window
    // opens.
    control<QAction>(graph, "menushow")->trigger();
    for (QWidget *hidden : yellowShown)
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
}

TEST_F(GraphWindowTest, HostileBarHeightsStayInsideTheWindow)
{
    // The limits of a 16-bit height and their neighbours, along with values just outside 0 to 100.
    // A blind step of 2 up from 32767 would not fit the type.
    state.document.record().barheight = {32767, -32768, 101, -1, 250, 0, 100, 32766, -32767};
    ProjectionGraphWindow &graph = openInDesignMode();
    for (int bar = 0; bar < 9; ++bar) {
        clickArrow(graph, bar, "up");
        clickArrow(graph, bar, "down");
        const QRect place = control<QLabel>(graph, "Label1", bar)->geometry();
        EXPECT_GE(place.top(), 0) << bar;
        EXPECT_GE(place.height(), 0) << bar;
        // Bars grow upwards from a common foot. The top moves and the bottom stays at 88 + 313 - 1
        // = 400, whatever the stored height.
        EXPECT_EQ(place.top() + place.height(), barBaseTop + fullBarHeight - 1) << bar;
    }
    // 32767 is above the top, so up leaves it and down gives 32765. In the next line -32768 rises
    // to -32766, and down then leaves it because it is below zero.
    EXPECT_EQ(state.document.record().barheight[0], 32765);
    EXPECT_EQ(state.document.record().barheight[1], -32766);
}

// The parameter is the changed flag as it stands before the window opens. Both values are needed:
// loading must neither set a clear flag nor clear a set one.
class LoadingTest : public GraphWindow, public ::testing::TestWithParam<bool>
{
};

TEST_P(LoadingTest, FillsTheTextsAndKeepsTheChangedFlag)
{
    ProjectRecord &record = state.document.record();
    // The texts mix fields padded with blanks and short or empty ones, since both forms can be in
    // a record. The title below is 11 characters plus 29 blanks, 40 in all.
    record.vertlabel = {"High      ", "Mid       "};
    record.horizlabel = {"2024      ", "2025      ", "2026      "};
    record.legendlabel = {"Sales                    ", "Costs", ""};
    record.graphtitle = "Three years" + std::string(29, ' ');
    state.document.setChanged(GetParam());

    ProjectionGraphWindow &graph = openGraph();
    // Typing in a box marks the document, so filling the same boxes from the record has to be kept
    // apart from a user's edit.
    EXPECT_EQ(state.document.isChanged(), GetParam());
    EXPECT_EQ(control<QLabel>(graph, "Label2")->text(), "Three years");
    EXPECT_EQ(control<EightBitLineEdit>(graph, "Text2")->text(), "Three years");
    EXPECT_EQ(control<QLabel>(graph, "Labelvert", 0)->text(), "High");
    EXPECT_EQ(control<QLabel>(graph, "labelhoriz", 2)->text(), "2026");
    EXPECT_EQ(control<QLabel>(graph, "graphlabelshow", 0)->text(), "Sales");
    EXPECT_EQ(control<EightBitLineEdit>(graph, "graphlabel", 1)->text(), "Costs");
}

INSTANTIATE_TEST_SUITE_P(ChangedBefore, LoadingTest, ::testing::Bool(),
                         [](const auto &test) { return test.param ? "Changed" : "Unchanged"; });

// Here box and shown are complete object names. An indexed control carries its index in brackets,
// so "Textvert(1)" is the same box that other tests reach as "Textvert" with index 1.
struct EditCase
{
    const char *name;
    const char *box;
    const char *shown;
    int maxLength;
};

std::ostream &operator<<(std::ostream &out, const EditCase &edit)
{
    return out << edit.box;
}

class TextEditTest : public GraphWindow, public ::testing::TestWithParam<EditCase>
{
};

TEST_P(TextEditTest, FeedsTheShowLabelAtOnceAndMarksChanged)
{
    ProjectionGraphWindow &graph = openInDesignMode();
    auto *box = control<EightBitLineEdit>(graph, GetParam().box);
    // Some boxes start with a text of their own, such as the "0" in the vertical labels, which
    // would take up part of the length. The flag is reset only after the clearing, so that a set
    // flag at the end comes from the typing.
    box->clear();
    state.document.setChanged(false);
    QTest::keyClicks(box, QStringLiteral("A longer text than any box will hold at all"));
    // The text is 43 characters, longer than the widest box at 40, so it is cut in every case. A
    // box of 7 keeps "A longe" and a box of 10 keeps "A longer t".
    const QString kept =
        QStringLiteral("A longer text than any box will hold at all").left(GetParam().maxLength);
    EXPECT_EQ(box->text(), kept);
    EXPECT_EQ(control<QLabel>(graph, GetParam().shown)->text(), kept);
    EXPECT_TRUE(state.document.isChanged());
}

INSTANTIATE_TEST_SUITE_P(Boxes, TextEditTest,
                         ::testing::Values(EditCase{"Title", "Text2", "Label2", 40},
                                           EditCase{"VerticalLabel", "Textvert(1)", "Labelvert(1)", 7},
                                           EditCase{"HorizontalLabel", "Text1(2)", "labelhoriz(2)", 10},
                                           EditCase{"Legend", "graphlabel(0)", "graphlabelshow(0)", 25}),
                         CaseName());

TEST_F(GraphWindowTest, ReturningFromTheMainWindowBringsShowMode)
{
    // The main window must be on screen before it can become active; opening the graph does not
    // show it.
    main.show();
    ProjectionGraphWindow &graph = openInDesignMode();
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), QStringLiteral("Plan"));
    // Show mode is brought by the activation, so the test needs a real change of active window in
    // both directions and waits for each to arrive. This is also why openGraph() waits before a
    // mode is chosen.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    graph.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&graph));
    EXPECT_TRUE(graph.isShowMode());
    EXPECT_TRUE(control<QLabel>(graph, "Label2")->isVisible());
    // The typed text has not been stored yet, but the change of mode must not lose it: the label
    // shows what the box holds.
    EXPECT_EQ(control<QLabel>(graph, "Label2")->text(), "Plan");
}

TEST_F(GraphWindowTest, ExitKeepsTextsAndBarsTheCloseBoxOnlyBars)
{
    state.document.record().barheight[0] = 50;
    {
        ProjectionGraphWindow &graph = openInDesignMode();
        QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), QStringLiteral("Lost"));
        clickArrow(graph, 0, "up");
        // The close box drops the typed title, but the bar step was already in the record and
        // stays: 50 has become 52.
        graph.close();
    }
    EXPECT_EQ(main.graphWindow(), nullptr);
    EXPECT_EQ(trimmed(state.document.record().graphtitle), "");
    EXPECT_EQ(state.document.record().barheight[0], 52);

    // The second opening starts from the record, so the dropped "Lost" must not come back from the
    // window that was kept.
    ProjectionGraphWindow &graph = openInDesignMode();
    EXPECT_EQ(control<EightBitLineEdit>(graph, "Text2")->text(), "");
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), QStringLiteral("Kept"));
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Textvert", 0), QStringLiteral("Top"));
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text1", 1), QStringLiteral("Mid"));
    QTest::keyClicks(control<EightBitLineEdit>(graph, "graphlabel", 2), QStringLiteral("Blue"));
    clickArrow(graph, 0, "up");
    control<QAction>(graph, "menuexit")->trigger();
    EXPECT_EQ(main.graphWindow(), nullptr);
    EXPECT_EQ(trimmed(state.document.record().graphtitle), "Kept");
    // A fresh record has "0" in its vertical and horizontal labels, and typing goes in after it,
    // which gives "0Top" and "0Mid". Title and legend start empty.
    EXPECT_EQ(trimmed(state.document.record().vertlabel[0]), "0Top");
    EXPECT_EQ(trimmed(state.document.record().horizlabel[1]), "0Mid");
    EXPECT_EQ(trimmed(state.document.record().legendlabel[2]), "Blue");
    EXPECT_EQ(state.document.record().barheight[0], 54);
}

// The texts typed in the open graph window, and the ways they must reach the file.
struct GraphSaveCase
{
    const char *name;
    // Performs one way of saving and answers its dialogs. A plain function pointer is enough
    // because the lambdas in the table capture nothing; whatever they need comes in as arguments.
    void (*save)(MainWindow &main, FakeDialogs &dialogs, const QString &file);
};

class GraphTextSaveTest : public GraphWindow, public ::testing::TestWithParam<GraphSaveCase>
{
};

TEST_P(GraphTextSaveTest, TextsTypedInTheOpenGraphReachTheFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plan.kov"));
    ProjectionGraphWindow &graph = openInDesignMode();
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), QStringLiteral("Sales"));
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text1", 2), QStringLiteral("Q3"));
    QTest::keyClicks(control<EightBitLineEdit>(graph, "graphlabel", 0), QStringLiteral("North"));
    EXPECT_TRUE(state.document.isChanged());

    GetParam().save(main, fake.dialogs, file);

    // Reads the file back into a separate record. Checking the document's own record would not
    // show whether the texts were there before the file was written.
    ProjectRecord saved;
    ASSERT_TRUE(ProjectFile::read(file, saved));
    EXPECT_EQ(trimmed(saved.graphtitle), "Sales");
    EXPECT_EQ(trimmed(saved.horizlabel[2]), "0Q3");
    EXPECT_EQ(trimmed(saved.legendlabel[0]), "North");
    EXPECT_FALSE(state.document.isChanged());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, GraphTextSaveTest,
    ::testing::Values(GraphSaveCase{"Save",
                                    [](MainWindow &main, FakeDialogs &dialogs, const QString &file) {
                                        // The answers are queued before the action, because the
                                        // dialog is asked for while the action is running.
                                        dialogs.saveAnswers = {file};
                                        // Ctrl+S in the main window, the graph left open beside it.
                                        main.show();
                                        main.activateWindow();
                                        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
                                        QTest::keySequence(&main, QKeySequence::Save);
                                    }},
                      // Ctrl+S in the graph window itself, which holds document texts too.
                      GraphSaveCase{"SaveInTheGraph",
                                    [](MainWindow &, FakeDialogs &dialogs, const QString &file) {
                                        dialogs.saveAnswers = {file};
                                        // This case gets no graph window as an argument, so it
                                        // picks it out of the application's top-level windows by
                                        // its object name.
                                        for (QWidget *graph : QApplication::topLevelWidgets())
                                            if (graph->objectName() == "proj") {
                                                graph->activateWindow();
                                                EXPECT_TRUE(QTest::qWaitForWindowActive(graph));
                                                QTest::keySequence(graph, QKeySequence::Save);
                                            }
                                    }},
                      GraphSaveCase{"YesAtNew",
                                    [](MainWindow &main, FakeDialogs &dialogs, const QString &file) {
                                        // The document is changed, so New first asks whether to
                                        // save. Yes leads on to the file dialog, which takes the
                                        // second answer. The texts must be collected before the
                                        // new document replaces them.
                                        dialogs.messageAnswers = {MessageAnswer::Yes};
                                        dialogs.saveAnswers = {file};
                                        control<QAction>(main, "menunew")->trigger();
                                    }},
                      GraphSaveCase{"YesAtExit",
                                    [](MainWindow &main, FakeDialogs &dialogs, const QString &file) {
                                        dialogs.messageAnswers = {MessageAnswer::Yes};
                                        dialogs.saveAnswers = {file};
                                        // close() returns true when the window accepted the
                                        // closing, so this also checks that the save did not hold
                                        // it back. The graph must have gone with it.
                                        EXPECT_TRUE(main.close());
                                        EXPECT_EQ(main.graphWindow(), nullptr);
                                    }}),
    CaseName());

// A save moves the texts to which the close box goes back. "Saved" is in the record from then on,
// and the later " not" is dropped.
TEST_F(GraphWindowTest, SavedTextsOutliveTheCloseBoxLaterTypingDoesNot)
{
    QTemporaryDir dir;
    ProjectionGraphWindow &graph = openInDesignMode();
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), QStringLiteral("Saved"));
    fake.dialogs.saveAnswers = {dir.filePath(QStringLiteral("plan.kov"))};
    ::control<QAction>(main, "menusave")->trigger();
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), QStringLiteral(" not"));
    EXPECT_TRUE(state.document.isChanged());
    graph.close();
    EXPECT_EQ(trimmed(state.document.record().graphtitle), "Saved");

    // Exit after a save changes nothing that is not marked.
    ProjectionGraphWindow &again = openInDesignMode();
    // The typing after the save left the flag set, so it is cleared by hand. Exit then has the
    // same texts to store as the record already holds and must leave the flag alone.
    state.document.setChanged(false);
    control<QAction>(again, "menuexit")->trigger();
    EXPECT_EQ(trimmed(state.document.record().graphtitle), "Saved");
    EXPECT_FALSE(state.document.isChanged());
}

TEST_F(GraphWindowTest, ClosingTheProgramKeepsTheOpenGraphsTexts)
{
    ProjectionGraphWindow &graph = openInDesignMode();
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Textvert", 1), QStringLiteral("Mid"));
    // Esc at the question: the program and its graph go on as they were.
    fake.dialogs.messageAnswers = {MessageAnswer::NoButton};
    // A question left without an answer cancels the closing, so close() returns false. Preparing
    // to close must therefore not take the graph down or clear its boxes before the answer is
    // known.
    EXPECT_FALSE(main.close());
    ASSERT_EQ(main.graphWindow(), &graph);
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(control<EightBitLineEdit>(graph, "Textvert", 1)->text(), "0Mid");
    EXPECT_TRUE(state.document.isChanged());

    // No declines the file, not the texts: the record still receives what was typed in the graph
    // while the window closes.
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    EXPECT_TRUE(main.close());
    EXPECT_EQ(main.graphWindow(), nullptr);
    EXPECT_EQ(trimmed(state.document.record().vertlabel[1]), "0Mid");
}

TEST_F(GraphWindowTest, NewDocumentReloadsAnOpenGraph)
{
    // Empties the first colour in the old document, so that its bars can be seen to return once
    // the new one has 100 everywhere.
    for (int bar : {0, 3, 6})
        state.document.record().barheight[bar] = 0;
    state.document.record().graphtitle = "Old plan";
    ProjectionGraphWindow &graph = openInDesignMode();
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), QStringLiteral(" typed"));
    // The save prompt is answered No.
    state.document.newDocument();

    EXPECT_FALSE(state.document.isChanged());
    EXPECT_EQ(control<EightBitLineEdit>(graph, "Text2")->text(), "");
    EXPECT_EQ(control<QLabel>(graph, "Label2")->text(), "");
    EXPECT_EQ(control<EightBitLineEdit>(graph, "Textvert", 0)->text(), "0");
    // A new document refills the window but leaves its mode as it was, whereas opening a file
    // turns to show mode.
    EXPECT_FALSE(graph.isShowMode());
    control<QAction>(graph, "menushow")->trigger();
    EXPECT_TRUE(control<QLabel>(graph, "Label1", 0)->isVisible());
    EXPECT_EQ(control<QLabel>(graph, "Label1", 0)->height(), fullBarHeight);
    // Exit stores what the boxes hold. An empty title afterwards proves that no part of "Old plan
    // typed" was left in the window to be written into the new document.
    control<QAction>(graph, "menuexit")->trigger();
    EXPECT_EQ(trimmed(state.document.record().graphtitle), "");
}

TEST_F(GraphWindowTest, OpenedDocumentReplacesTheGraphInShowMode)
{
    QTemporaryDir dir;
    ProjectRecord other;
    other.graphtitle = "Other plan";
    // Taken by colour, these are 10, 30, 50 for the first, 20, 40, 60 for the second and 0, 0, 0
    // for the third. The first and second must therefore show and the third must be hidden.
    other.barheight = {10, 20, 0, 30, 40, 0, 50, 60, 0};
    const QString file = dir.filePath(QStringLiteral("other.kov"));
    ASSERT_TRUE(ProjectFile::write(file, other));

    // Starts with the first colour empty and so hidden. The opened file has to bring it back as
    // well as hide the third, which covers both directions.
    state.document.record().barheight[0] = state.document.record().barheight[3] =
        state.document.record().barheight[6] = 0;
    ProjectionGraphWindow &graph = openGraph();
    ASSERT_FALSE(control<QLabel>(graph, "Label1", 0)->isVisible());
    fake.dialogs.openAnswers.push_back(file);
    state.document.open();

    EXPECT_FALSE(state.document.isChanged());
    EXPECT_TRUE(graph.isShowMode());
    EXPECT_EQ(control<QLabel>(graph, "Label2")->text(), "Other plan");
    for (QWidget *shown : {control<QLabel>(graph, "Label1", 0), control<QLabel>(graph, "colorlab", 0),
                           control<QLabel>(graph, "graphlabelshow", 0)})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    for (QWidget *hidden : {control<QLabel>(graph, "Label1", 2), control<QLabel>(graph, "colorlab", 2),
                            control<QLabel>(graph, "graphlabelshow", 2)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // Bar 7 holds 60, which is 18780 / 100 in whole pixels, so 187.
    EXPECT_EQ(control<QLabel>(graph, "Label1", 7)->height(), fullBarHeight * 60 / 100);
}

// What a user sees of an open graph: every named control's place, visibility and text, the focus,
// the mode's menu items and the window's state.
std::vector<std::string> seen(const ProjectionGraphWindow &graph)
{
    std::vector<std::string> lines;
    // This is the child that has the focus within this window, and it can be null, in which case
    // the snapshot says "none".
    const QWidget *focused = graph.focusWidget();
    lines.push_back("focus " + (focused ? focused->objectName().toStdString() : std::string("none")));
    lines.push_back("maximised " + std::to_string(graph.isMaximized()));
    for (const char *item : {"menudesign", "menushow"})
        lines.push_back(std::string(item) + " " + std::to_string(control<QAction>(graph, item)->isEnabled()));
    for (const QWidget *child : graph.findChildren<QWidget *>()) {
        // Child widgets without a name, such as those Qt creates inside its own controls, could
        // not be told apart in a failure message and are left out.
        if (child->objectName().isEmpty())
            continue;
        const QRect place = child->geometry();
        std::string line = child->objectName().toStdString() + " " + std::to_string(child->isVisible()) +
                           " " + std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
                           std::to_string(place.width()) + "x" + std::to_string(place.height());
        if (const auto *label = qobject_cast<const QLabel *>(child))
            line += " '" + label->text().toStdString() + "'";
        // The text alone would miss traces of an earlier opening, so the cursor position, a
        // selection and the modified flag are recorded too.
        if (const auto *box = qobject_cast<const QLineEdit *>(child))
            line += " '" + box->text().toStdString() + "' at " + std::to_string(box->cursorPosition()) +
                    (box->hasSelectedText() ? " selected" : "") + (box->isModified() ? " modified" : "");
        lines.push_back(line);
    }
    return lines;
}

TEST_F(GraphWindowTest, SecondOpeningShowsWhatTheFirstShowed)
{
    state.document.record().graphtitle = "Plan";
    for (int bar : {2, 5, 8})
        state.document.record().barheight[bar] = 0;
    // The snapshot holds strings, not pointers to widgets, so it stays as it was while the same
    // window is altered below.
    const std::vector<std::string> first = seen(openGraph());

    // Everything an opening can leave behind: design mode, typing, a bar stepped, the focus in a
    // box, the window no longer maximised.
    ProjectionGraphWindow &graph = openInDesignMode();
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), QStringLiteral(" typed"));
    control<EightBitLineEdit>(graph, "graphlabel", 1)->setFocus();
    control<EightBitLineEdit>(graph, "graphlabel", 1)->selectAll();
    clickArrow(graph, 0, "up");
    // The size must be restored as well: the next opening has to be maximised again, and the
    // snapshot records both that flag and the places of the controls.
    graph.showNormal();
    graph.close();
    // For a closed graph graphWindow() gives null although the object still exists, so null means
    // not open and not destroyed.
    ASSERT_EQ(main.graphWindow(), nullptr);
    state.document.setBarHeight(0, 100);

    EXPECT_THAT(seen(openGraph()), ::testing::ElementsAreArray(first));
    EXPECT_EQ(&openGraph(), &graph) << "kept built between openings";
}

TEST_F(GraphWindowTest, ReopenedAfterTheRecordChangedShowsTheRecord)
{
    // Leaves the window with its second colour hidden and a legend in place, so that anything kept
    // from this opening would stand out after the record has changed.
    for (int bar : {1, 4, 7})
        state.document.record().barheight[bar] = 0;
    state.document.record().legendlabel[1] = "Bananas";
    {
        ProjectionGraphWindow &graph = openInDesignMode();
        QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), QStringLiteral("Typed"));
        // Show mode hides the empty colour again before the window goes.
        control<QAction>(graph, "menushow")->trigger();
        control<QAction>(graph, "menuexit")->trigger();
    }
    // Changed elsewhere while the window is closed: a new document, then a title and a colour.
    state.document.newDocument();
    // These setters are the document's own way of changing a value. They are called while the
    // window is closed, so the next opening has to pick the changes up from the record.
    state.document.setGraphText(DocumentField::GraphTitle, 0, "Elsewhere");
    // Just one of the colour's three bars is zero, so the colour is not empty and stays visible in
    // show mode, bar 4 included at height 0.
    state.document.setBarHeight(4, 0);
    state.document.setChanged(false);

    ProjectionGraphWindow &graph = openGraph();
    EXPECT_FALSE(state.document.isChanged());
    EXPECT_EQ(control<QLabel>(graph, "Label2")->text(), "Elsewhere");
    EXPECT_EQ(control<EightBitLineEdit>(graph, "Text2")->text(), "Elsewhere");
    EXPECT_EQ(control<QLabel>(graph, "graphlabelshow", 1)->text(), "");
    for (QWidget *shown :
         {control<QLabel>(graph, "Label1", 1), control<QLabel>(graph, "Label1", 7),
          control<QLabel>(graph, "colorlab", 1), control<QLabel>(graph, "graphlabelshow", 1)})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    EXPECT_EQ(control<QLabel>(graph, "Label1", 4)->height(), 0);
    EXPECT_EQ(control<QLabel>(graph, "Label1", 7)->height(), fullBarHeight);

    // The window follows the document again, and its close box goes back to this opening's texts.
    state.document.setBarHeight(7, 50);
    // A change made through the document reaches the open window directly: 50 gives 313 / 2 = 156
    // pixels.
    EXPECT_EQ(control<QLabel>(graph, "Label1", 7)->height(), fullBarHeight / 2);
    control<QAction>(graph, "menudesign")->trigger();
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), QStringLiteral(" lost"));
    // The texts go back to "Elsewhere", the title at this opening, and not to one from the opening
    // before it.
    graph.close();
    EXPECT_EQ(trimmed(state.document.record().graphtitle), "Elsewhere");
}

TEST_F(GraphWindowTest, HelpOpensOnTheGraphPage)
{
    ProjectionGraphWindow &graph = openGraph();
    // Help is opened from the graph's own menu, but the window belongs to the main window, which
    // is why it is fetched from there.
    control<QAction>(graph, "menuhelp")->trigger();
    HelpWindow *help = main.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(control<QLabel>(*help, "Label4")->isVisible());
    EXPECT_EQ(control<QLabel>(*help, "Label2")->text(), "Bar Graph");
}

TEST_F(GraphWindowTest, ClosesWithTheMainWindow)
{
    // A second main window on the heap, so that the test decides when it is destroyed; the
    // fixture's own lasts until the test ends. The QPointer turns null as soon as the graph is
    // destroyed, where a plain pointer would dangle.
    auto *other = new MainWindow(state, fake.platform);
    QPointer<ProjectionGraphWindow> graph = &other->showGraph();
    delete other;
    // Gone with it, not left holding the main window until the event loop turns again.
    EXPECT_TRUE(graph.isNull());
}

} // namespace
