#include "gui/app/ProgramState.h"
#include "fakes/FakePlatform.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/HelpWindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

const char *const pageControls[] = {"Label2", "Command1", "Command2", "Label7", "Label1",   "Label6",
                                    "Label3", "Label5",   "Picture2", "Label8", "Picture1", "Label4"};

class HelpFixture
{
protected:
    ~HelpFixture() { HelpWindow::unload(); }

    HelpWindow &openHelp()
    {
        HelpWindow &help = HelpWindow::showHelp(main, fake.platform);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&help));
        return help;
    }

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

const std::set<std::string> firstPage{"Label2", "Command1", "Command2", "Label7", "Label1", "Label6"};

TEST_F(HelpTest, OpensOnTheFirstPage)
{
    HelpWindow &help = openHelp();
    EXPECT_EQ(help.windowTitle(), "Tallowby Help");
    EXPECT_FALSE(help.isModal());
    EXPECT_EQ(visibleControls(help), firstPage);
    EXPECT_EQ(help.Label2->text(), "Project Assessment");
    EXPECT_EQ(help.Label7->text(), "Check out the STORY! It changes as your file settings and text change. ");
    EXPECT_EQ(help.Command1->text(), "&More");
    EXPECT_EQ(help.Command2->text(), "&What's New");
    for (QLabel *text : {help.Label1, help.Label3, help.Label5, help.Label6, help.Label8})
        EXPECT_FALSE(text->text().isEmpty()) << text->objectName().toStdString();
}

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
    for (const char *button : GetParam().clicks)
        QTest::mouseClick(help.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    EXPECT_EQ(visibleControls(help), GetParam().visible);
    for (const auto &[button, caption] : GetParam().captions)
        EXPECT_EQ(help.findChild<QPushButton *>(QString::fromStdString(button))->text(), caption) << button;
}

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
    [](const ::testing::TestParamInfo<PageCase> &info) { return std::string(info.param.name); });

TEST_F(HelpTest, ShowingAgainKeepsThePage)
{
    HelpWindow &help = openHelp();
    QTest::mouseClick(help.Command1, Qt::LeftButton);
    EXPECT_EQ(&HelpWindow::showHelp(main, fake.platform), &help);
    EXPECT_EQ(visibleControls(help), morePage);
}

TEST_F(HelpTest, GraphPageStaysUntilTheWindowIsClosed)
{
    HelpWindow &graphHelp = HelpWindow::showGraphPage(main, fake.platform);
    EXPECT_EQ(visibleControls(graphHelp), std::set<std::string>({"Label2", "Label4"}));
    EXPECT_EQ(graphHelp.Label2->text(), "Bar Graph");
    EXPECT_EQ(
        graphHelp.Label4->text(),
        "You can set up a graph for this file. Modify the graph by choosing Window/Design. View the graph by "
        "choosing Window/Show. When in Design mode, use the \"spin\" buttons (arrows) to change the heights "
        "of "
        "the bars in the graph, and fill in the blanks as needed. If all three bars of any given color are "
        "set "
        "to zero, then that color will not display.");

    HelpWindow &again = openHelp();
    EXPECT_EQ(&again, &graphHelp);
    EXPECT_EQ(visibleControls(again), std::set<std::string>({"Label2", "Label4"}));

    again.menuexit->trigger();
    EXPECT_EQ(HelpWindow::loaded(), nullptr);
    HelpWindow &fresh = openHelp();
    EXPECT_EQ(visibleControls(fresh), firstPage);
    EXPECT_EQ(fresh.Label2->text(), "Project Assessment");
}

TEST_F(HelpTest, ClosesWhenTheUserTurnsToAnotherWindowOfTheProgram)
{
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QPointer<HelpWindow> help = &openHelp();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(HelpWindow::loaded(), nullptr);
    EXPECT_TRUE(help.isNull() || !help->isVisible());
}

TEST_F(HelpTest, ClosesWithTheMainWindow)
{
    auto *other = new MainWindow(state, fake.platform);
    HelpWindow::showHelp(*other, fake.platform);
    delete other;
    EXPECT_EQ(HelpWindow::loaded(), nullptr);
}

// Texts that overlap a later control (or run off the window) would be cut off for the reader.
TEST_F(HelpTest, EveryTextFitsItsPlace)
{
    HelpWindow &help = openHelp();
    const int clientHeight = help.centralWidget()->height();
    const std::pair<QLabel *, int> rooms[] = {
        {help.Label7, help.Label7->height()},
        {help.Label1, help.Label6->y() - help.Label1->y()},
        {help.Label6, help.Label6->height()},
        {help.Label3, help.Picture2->y() - help.Label3->y()},
        {help.Label5, std::min(help.Label5->height(), clientHeight - help.Label5->y())},
        {help.Label8, clientHeight - help.Label8->y()},
        {help.Label4, help.Label4->height()},
    };
    for (const auto &[label, room] : rooms)
        EXPECT_LE(label->heightForWidth(label->width()), room) << label->objectName().toStdString();
}

TEST_F(HelpTest, BuildingPictureKeepsItsSizeOnALargerScreen)
{
    fake.screen.size = QSize(1280, 960);
    state.screenWidth = 1280;
    state.screenHeight = 960;
    HelpWindow &help = openHelp();
    EXPECT_EQ(help.Picture2->size(), QSize(161, 193));
    EXPECT_EQ(help.Picture1->size(), QSize(546, 290));
    EXPECT_EQ(help.Picture2->pixmap().deviceIndependentSize().toSize(), help.Picture2->size());
    EXPECT_EQ(help.Picture1->pixmap().deviceIndependentSize().toSize(), help.Picture1->size());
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
    const double designHeight = 6480 / 15.0 * std::max(1.0, screen.height() / 480.0);
    EXPECT_LE(help.height(), std::lround(designHeight));
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpScreenTest,
                         ::testing::Values(QSize(640, 480), QSize(1280, 1024), QSize(1920, 1080)));

} // namespace
