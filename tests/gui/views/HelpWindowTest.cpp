/*
 * Opens the help window through the main window and checks which controls each page shows, how the
 * buttons switch pages, when the window closes and whether its texts and pictures fit. A page is
 * identified by the full set of visible controls, taken from one list of names. The main window
 * keeps a single help window: asking again returns the open one with its page unchanged, and a new
 * one starts on the first page unless it is opened for the graph. Tests that change the screen
 * size set it in both the fake platform and the program state before opening help.
 */
#include "gui/views/HelpWindow.h"
#include "CaseName.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

// A control that is not listed here goes unnoticed by the page checks, and a listed name has to
// exist in the window, as the lookup result is used directly.
const char *const pageControls[] = {"Label2", "Command1", "Command2", "Label7", "Label1",   "Label6",
                                    "Label3", "Label5",   "Picture2", "Label8", "Picture1", "Label4"};

// Not derived from ::testing::Test, so it can be combined with either Test or TestWithParam
// without a second Test base.
class HelpFixture
{
protected:
    HelpWindow &openHelp()
    {
        HelpWindow &help = main.showHelp();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&help));
        return help;
    }

    // isVisible() is true only if the window itself is shown too, so a hidden help window yields
    // an empty set.
    static std::set<std::string> visibleControls(HelpWindow &help)
    {
        std::set<std::string> visible;
        for (const char *name : pageControls) {
            if (help.findChild<QWidget *>(QLatin1String(name))->isVisible())
                visible.insert(name);
        }
        return visible;
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
};

class HelpTest : public HelpFixture, public ::testing::Test
{
};

// Compared as a whole set, so a control left over from another page fails a test just as a missing
// one does.
const std::set<std::string> firstPage{"Label2", "Command1", "Command2", "Label7", "Label1", "Label6"};

TEST_F(HelpTest, OpensOnTheFirstPage)
{
    HelpWindow &help = openHelp();
    EXPECT_EQ(help.windowTitle(), "Tallowby Help");
    EXPECT_FALSE(help.isModal());
    EXPECT_EQ(visibleControls(help), firstPage);
    EXPECT_EQ(control<QLabel>(help, "Label2")->text(), "Project Assessment");
    EXPECT_EQ(control<QLabel>(help, "Label7")->text(),
              "Check out the STORY! It changes as your file settings and text change. ");
    EXPECT_EQ(control<QPushButton>(help, "Command1")->text(), "&More");
    EXPECT_EQ(control<QPushButton>(help, "Command2")->text(), "&What's New");
    for (QLabel *text :
         {control<QLabel>(help, "Label1"), control<QLabel>(help, "Label3"), control<QLabel>(help, "Label5"),
          control<QLabel>(help, "Label6"), control<QLabel>(help, "Label8")})
        EXPECT_FALSE(text->text().isEmpty()) << text->objectName().toStdString();
}

// One click path: the clicks are made in order on one window, and an empty captions map checks no
// button text.
struct PageCase
{
    const char *name;
    std::vector<const char *> clicks;
    std::set<std::string> visible;
    std::map<std::string, QString> captions;
};

class PageTest : public HelpFixture, public ::testing::TestWithParam<PageCase>
{
};

TEST_P(PageTest, ButtonsSwitchPages)
{
    HelpWindow &help = openHelp();
    // The same button leads out and back: Command1 twice goes from the first page to the More
    // page, where its caption is &Back, and returns.
    for (const char *button : GetParam().clicks)
        QTest::mouseClick(help.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    EXPECT_EQ(visibleControls(help), GetParam().visible);
    for (const auto &[button, caption] : GetParam().captions)
        EXPECT_EQ(help.findChild<QPushButton *>(QString::fromStdString(button))->text(), caption) << button;
}

// The page keeps the button that led to it, as the way back, and hides the other one.
const std::set<std::string> morePage{"Label2", "Command1", "Label3", "Label5", "Picture2"};
const std::set<std::string> whatsNewPage{"Label2", "Command2", "Label8", "Picture1"};

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTest,
    ::testing::Values(PageCase{"More", {"Command1"}, morePage, {{"Command1", "&Back"}}},
                      PageCase{"MoreBack",
                               {"Command1", "Command1"},
                               firstPage,
                               {{"Command1", "&More"}, {"Command2", "&What's New"}}},
                      PageCase{"WhatsNew", {"Command2"}, whatsNewPage, {{"Command2", "&Back"}}},
                      PageCase{"WhatsNewBack",
                               {"Command2", "Command2"},
                               firstPage,
                               {{"Command1", "&More"}, {"Command2", "&What's New"}}},
                      PageCase{"MoreBackWhatsNew", {"Command1", "Command1", "Command2"}, whatsNewPage, {}}),
    CaseName());

TEST_F(HelpTest, ShowingAgainKeepsThePage)
{
    HelpWindow &help = openHelp();
    QTest::mouseClick(control<QPushButton>(help, "Command1"), Qt::LeftButton);
    EXPECT_EQ(&main.showHelp(), &help);
    EXPECT_EQ(visibleControls(help), morePage);
}

TEST_F(HelpTest, GraphPageStaysUntilTheWindowIsClosed)
{
    // The graph page lives in the same window as ordinary help, so the later showHelp() returns it
    // as it stands.
    HelpWindow &graphHelp = main.showGraphHelp();
    EXPECT_EQ(visibleControls(graphHelp), std::set<std::string>({"Label2", "Label4"}));
    EXPECT_EQ(control<QLabel>(graphHelp, "Label2")->text(), "Bar Graph");
    EXPECT_EQ(
        control<QLabel>(graphHelp, "Label4")->text(),
        "You can set up a graph for this file. Modify the graph by choosing Window/Design. View the graph by "
        "choosing Window/Show. When in Design mode, use the \"spin\" buttons (arrows) to change the heights "
        "of "
        "the bars in the graph, and fill in the blanks as needed. If all three bars of any given color are "
        "set "
        "to zero, then that color will not display.");

    HelpWindow &again = openHelp();
    EXPECT_EQ(&again, &graphHelp);
    EXPECT_EQ(visibleControls(again), std::set<std::string>({"Label2", "Label4"}));

    // The main window has to forget the closed help at once, without an event loop turn, or the
    // next call could return it.
    control<QAction>(again, "menuexit")->trigger();
    EXPECT_EQ(main.helpWindow(), nullptr);
    HelpWindow &fresh = openHelp();
    EXPECT_EQ(visibleControls(fresh), firstPage);
    EXPECT_EQ(control<QLabel>(fresh, "Label2")->text(), "Project Assessment");
}

TEST_F(HelpTest, ClosesWhenTheUserTurnsToAnotherWindowOfTheProgram)
{
    // Help can lose the activation only to a window that is shown, so the main window comes up
    // first.
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // QPointer turns null if the window is deleted, so the last check accepts both a deleted and a
    // hidden window.
    QPointer<HelpWindow> help = &openHelp();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(main.helpWindow(), nullptr);
    EXPECT_TRUE(help.isNull() || !help->isVisible());
}

TEST_F(HelpTest, ClosesWithTheMainWindow)
{
    auto *other = new MainWindow(state, fake.platform);
    QPointer<HelpWindow> help = &other->showHelp();
    delete other;
    // Gone with it, not left holding the main window until the event loop turns again.
    EXPECT_TRUE(help.isNull());
}

// Texts that overlap a later control (or run off the window) would be cut off for the reader.
TEST_F(HelpTest, EveryTextFitsItsPlace)
{
    HelpWindow &help = openHelp();
    const int clientHeight = help.centralWidget()->height();
    const auto label = [&help](const char *name) { return control<QLabel>(help, name); };
    // Room is the label's own height, or the distance to the control below it or to the bottom of
    // the client area, as suits its place. Labels of hidden pages are measured too, since geometry
    // does not depend on visibility.
    const std::pair<QLabel *, int> rooms[] = {
        {label("Label7"), label("Label7")->height()},
        {label("Label1"), label("Label6")->y() - label("Label1")->y()},
        {label("Label6"), label("Label6")->height()},
        {label("Label3"), label("Picture2")->y() - label("Label3")->y()},
        {label("Label5"), std::min(label("Label5")->height(), clientHeight - label("Label5")->y())},
        {label("Label8"), clientHeight - label("Label8")->y()},
        {label("Label4"), label("Label4")->height()},
    };
    for (const auto &[text, room] : rooms)
        EXPECT_LE(text->heightForWidth(text->width()), room) << text->objectName().toStdString();
}

TEST_F(HelpTest, BuildingPictureKeepsItsSizeOnALargerScreen)
{
    fake.screen.size = QSize(1280, 960);
    state.screenWidth = 1280;
    state.screenHeight = 960;
    HelpWindow &help = openHelp();
    EXPECT_EQ(control<QLabel>(help, "Picture2")->size(), QSize(161, 193));
    EXPECT_EQ(control<QLabel>(help, "Picture1")->size(), QSize(546, 290));
    // Compared in device-independent pixels, so the check holds at any pixel ratio.
    EXPECT_EQ(control<QLabel>(help, "Picture2")->pixmap().deviceIndependentSize().toSize(),
              control<QLabel>(help, "Picture2")->size());
    EXPECT_EQ(control<QLabel>(help, "Picture1")->pixmap().deviceIndependentSize().toSize(),
              control<QLabel>(help, "Picture1")->size());
}

// The window's design height holds its menu bar, and the window stays on the screen with its
// caption, which the design height holds too.
class HelpScreenTest : public HelpFixture, public ::testing::TestWithParam<QSize>
{
};

TEST_P(HelpScreenTest, FitsTheScreenWithItsCaption)
{
    const QSize screen = GetParam();
    fake.screen.size = screen;
    state.screenWidth = screen.width();
    state.screenHeight = screen.height();
    HelpWindow &help = openHelp();
    const int caption = help.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &help);
    // The window's position is its frame's, and the frame holds the caption.
    const QRect whole(help.pos(), help.size() + QSize(0, caption));
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(whole)) << whole.y() << "+" << whole.height();
    // 6480 / 15 is 432 pixels, scaled by the height over 480 but never shrunk: a height of 480
    // gives 432, 1024 gives 921.6, rounded to 922, and 1080 gives 972.
    const double designHeight = 6480 / 15.0 * std::max(1.0, screen.height() / 480.0);
    EXPECT_LE(help.height(), std::lround(designHeight));
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpScreenTest,
                         ::testing::Values(QSize(640, 480), QSize(1280, 1024), QSize(1920, 1080)),
                         [](const auto &test) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, hence 640x480 with an x.
                             return std::to_string(test.param.width()) + "x" +
                                    std::to_string(test.param.height());
                         });

} // namespace
