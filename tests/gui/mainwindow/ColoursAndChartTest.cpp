/*
 * Checks how menu commands and record values turn into colours, label texts and bar widths in the
 * main window. The fixture puts the window in a temporary working directory with separate user
 * folders, and start() can replace window and state while those folders stay, which is how a
 * restart is played. Tests trigger menu actions or move a scroll bar, then read palettes, geometry
 * and the document's record and changed mark. A derived parameterised fixture repeats one palette
 * check for a list of colours.
 */
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "fakes/UserFolders.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/UserFiles.h"
#include "gui/views/ConfidenceChart.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/widgets/WindowGround.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include <memory>

namespace {

// Reads the palette entry for whichever role the widget paints its background with, so no painting
// is needed and the window may stay hidden.
QColor background(const QWidget *widget)
{
    return widget->palette().color(widget->backgroundRole());
}
QColor textColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}
// Base is the role Qt uses for the ground of text entry widgets, which is why background() is not
// used for these boxes.
QColor boxColour(const LimitedTextBox *box)
{
    return box->palette().color(QPalette::Base);
}

// Every window here runs in its own working directory and user folders; color.dat is kept in
// the configuration folder.
class ColoursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The directory is changed before the first window is made, so a file written to a
        // relative path would land in the temporary folder, where a test can notice it.
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        start();
    }
    void TearDown() override
    {
        // The window goes first, while its working directory still applies. The process then
        // leaves the temporary folder before `dir` is destroyed and removes it.
        window.reset();
        QDir::setCurrent(previous);
    }
    // Plays a program start, and a restart when called again. The old window is destroyed before
    // the state it was built on is replaced. Whatever carries over must have come from disk, as
    // the state is new too.
    void start()
    {
        window.reset();
        state = std::make_unique<ProgramState>();
        window = std::make_unique<MainWindow>(*state, fake.platform);
    }
    // Finds a colour by its exact caption, marker included, as in "Br&ite White". A caption that
    // matches nothing gives null, which the callers use without a check, so a renamed item needs
    // its tests renamed as well.
    QAction *colourItem(const char *caption)
    {
        for (QAction *item : control<QMenu>(*window, "menucolor")->actions())
            if (item->text() == caption)
                return item;
        return nullptr;
    }

    static QString colourFile() { return UserFiles::colourFile(); }

    // Directory, folders, fakes and state are declared before the window, so they exist before it
    // and outlive it.
    QTemporaryDir dir;
    UserFolders folders;
    QString previous;
    FakePlatform fake;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ColoursTest, BackgroundSubmenuInOrderWithItsIndices)
{
    QStringList captions;
    for (QAction *item : control<QMenu>(*window, "menucolor")->actions())
        captions << item->text() + "=" + item->objectName();
    // The index in the object name jumps from 7 to 14 at the last item. The stored colour is one
    // more than the index: Red at 3 is saved as 4, and Bright White at 14 as 15.
    EXPECT_EQ(captions, QStringList({"&Blue=menucolor2(0)", "&Green=menucolor2(1)", "&Cyan=menucolor2(2)",
                                     "&Red=menucolor2(3)", "&Magenta=menucolor2(4)", "Br&own=menucolor2(5)",
                                     "&Light Gray=menucolor2(6)", "Gra&y=menucolor2(7)",
                                     "Br&ite White=menucolor2(14)"}));
}

TEST_F(ColoursTest, RedThenBrightWhite)
{
    colourItem("&Red")->trigger();
    EXPECT_TRUE(state->document.isChanged());
    EXPECT_EQ(state->document.record().backcolor, 4);
    // These labels share the window's ground, so they take the chosen colour and switch to white
    // text to stay readable on it.
    for (QLabel *label : {control<QLabel>(*window, "Label8"), control<QLabel>(*window, "Label17"),
                          control<QLabel>(*window, "ideatitle"), control<QLabel>(*window, "Label5")}) {
        EXPECT_EQ(background(label), QColor(128, 0, 0)) << label->objectName().toStdString();
        EXPECT_EQ(textColour(label), QColor(Qt::white)) << label->objectName().toStdString();
    }
    EXPECT_EQ(control<WindowGround>(*window, "client")->colour(), QColor(128, 0, 0));
    // Label9 and the bar Label13(2) carry colours of their own and must not follow the ground.
    EXPECT_EQ(background(control<QLabel>(*window, "Label9")), QColor(0, 255, 0));
    EXPECT_EQ(background(control<QLabel>(*window, "Label13", 2)), QColor(255, 0, 0));

    // Clearing the mark makes the second command prove by itself that it sets it.
    state->document.setChanged(false);
    colourItem("Br&ite White")->trigger();
    EXPECT_TRUE(state->document.isChanged());
    EXPECT_EQ(state->document.record().backcolor, 15);
    EXPECT_EQ(background(control<QLabel>(*window, "Label8")), QColor(Qt::white));
    EXPECT_EQ(textColour(control<QLabel>(*window, "Label8")), QColor(Qt::black));
    // On white the title turns dark blue while Label8 turns black, so the text colour is not one
    // value for all labels.
    EXPECT_EQ(textColour(control<QLabel>(*window, "ideatitle")), QColor(0, 0, 128));
}

// The input box is kept under the window it asks for; the window's colours stay the window's.
TEST_F(ColoursTest, TheColoursLeaveTheInputBoxKeptUnderTheWindow)
{
    // The window is the box's parent and owns it, so the prompt is among the window's descendants.
    // Recolouring every label found below the window would reach it.
    auto *box = new QInputDialog(window.get());
    box->setLabelText(QStringLiteral("Find"));
    const QLabel *prompt = box->findChild<QLabel *>();
    ASSERT_NE(prompt, nullptr);
    const QColor text = textColour(prompt);
    const bool filled = prompt->autoFillBackground();
    colourItem("&Red")->trigger();
    EXPECT_EQ(textColour(prompt), text);
    EXPECT_EQ(background(prompt), background(box));
    EXPECT_EQ(prompt->autoFillBackground(), filled);
}

TEST_F(ColoursTest, SameColourStillMarksChanged)
{
    colourItem("Br&ite White")->trigger();
    EXPECT_TRUE(state->document.isChanged());
}

TEST_F(ColoursTest, TextBoxOptionSurvivesARestart)
{
    // With no saved choice yet, the option starts switched on.
    EXPECT_TRUE(control<QAction>(*window, "menutextbox")->isChecked());
    openEverySection(*window);
    EXPECT_EQ(boxColour(control<LimitedTextBox>(*window, "Text3")), QColor(255, 0, 0));
    // Switching the option off must repaint the boxes already open and write the choice to disk at
    // once, as the file is read below without closing the window.
    control<QAction>(*window, "menutextbox")->trigger();
    EXPECT_FALSE(control<QAction>(*window, "menutextbox")->isChecked());
    for (int section = 2; section <= 6; ++section)
        EXPECT_EQ(boxColour(sectionBox(*window, section)), QColor(Qt::white)) << section;
    QFile file(colourFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Off is stored as two zero bytes. The length is given because a byte array made from the bare
    // literal would end at the first zero and be empty.
    EXPECT_EQ(file.readAll(), QByteArray("\0\0", 2));
    file.close();
    // Nothing lands in the folder the program was started from.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // Window and state are both new from here on, so the option can be off only because the file
    // was read.
    start();
    EXPECT_FALSE(control<QAction>(*window, "menutextbox")->isChecked());
    openEverySection(*window);
    EXPECT_EQ(boxColour(control<LimitedTextBox>(*window, "Text2")), QColor(Qt::white));
    // The text colour goes with the ground: black on white when the option is off, white on
    // Text3's red when it is on.
    EXPECT_EQ(control<LimitedTextBox>(*window, "Text3")->palette().color(QPalette::Text), QColor(Qt::black));

    control<QAction>(*window, "menutextbox")->trigger();
    EXPECT_EQ(boxColour(control<LimitedTextBox>(*window, "Text2")), QColor(0, 255, 0));
    EXPECT_EQ(boxColour(control<LimitedTextBox>(*window, "Text3")), QColor(255, 0, 0));
    EXPECT_EQ(control<LimitedTextBox>(*window, "Text3")->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(boxColour(control<LimitedTextBox>(*window, "Text4")), QColor(255, 255, 0));
    EXPECT_EQ(boxColour(control<LimitedTextBox>(*window, "Text5")), QColor(0, 255, 255));
    EXPECT_EQ(boxColour(control<LimitedTextBox>(*window, "Text6")), QColor(192, 192, 192));
    // Text1 is white with the option on as well, which is why the loop above starts at section 2.
    EXPECT_EQ(boxColour(control<LimitedTextBox>(*window, "Text1")), QColor(Qt::white));
}

TEST_F(ColoursTest, AnyValueButZeroKeepsTheColours)
{
    // QFile creates a missing file but not a missing folder, so the folder has to be made first.
    ASSERT_TRUE(UserFiles::makeFolderFor(colourFile()));
    QFile file(colourFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The value is neither 0 nor 1, so a reader that compared with 1 would wrongly turn the
    // colours off.
    file.write(QByteArray("\x07\x00", 2));
    file.close();
    // SetUp has already made a window before this file existed, so a second start is needed for it
    // to be read.
    start();
    EXPECT_TRUE(control<QAction>(*window, "menutextbox")->isChecked());
    openSection(*window, 2);
    EXPECT_EQ(boxColour(control<LimitedTextBox>(*window, "Text2")), QColor(0, 255, 0));
}

TEST_F(ColoursTest, CompanyNameIsCutAndTheGreenBarFollowsIt)
{
    // isVisible() is true only when the window itself is shown too, so the Label9 checks would
    // fail on a hidden window.
    window->show();
    // One answer is used up by each run of the command: 40 letters are cut to 32, the padded name
    // loses its outer spaces, and the blank one leaves the name alone.
    fake.dialogs.inputAnswers = {QString(40, 'c'), "  Corvane  ", "   "};
    control<QAction>(*window, "menucompany")->trigger();
    ASSERT_EQ(fake.dialogs.inputRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.inputRequests[0].prompt, "Your company name");
    EXPECT_EQ(fake.dialogs.inputRequests[0].title, "Your company name");
    EXPECT_EQ(fake.dialogs.inputRequests[0].defaultText, "Corvane");
    EXPECT_EQ(control<QLabel>(*window, "Label8")->text(), QString(32, 'c'));
    EXPECT_EQ(state->document.record().company, std::string(32, 'c'));
    // The 32-letter name hides Label9 and the short one brings it back.
    EXPECT_FALSE(control<QLabel>(*window, "Label9")->isVisible());
    EXPECT_TRUE(state->document.isChanged());

    control<QAction>(*window, "menucompany")->trigger();
    EXPECT_EQ(control<QLabel>(*window, "Label8")->text(), "Corvane");
    EXPECT_TRUE(control<QLabel>(*window, "Label9")->isVisible());

    state->document.setChanged(false);
    control<QAction>(*window, "menucompany")->trigger();
    // A blank answer keeps the earlier name and does not mark the document changed, which is why
    // the mark was cleared just before.
    EXPECT_EQ(control<QLabel>(*window, "Label8")->text(), "Corvane");
    EXPECT_FALSE(state->document.isChanged());
}

TEST_F(ColoursTest, ChartSwitchesWithTheMenuAndShowsNamesWithoutMarkers)
{
    window->show();
    // The caption is altered before the chart opens, so the chart has to take its names from the
    // buttons as they are now. The marker is dropped even in mid-word: "P&laces" becomes "Places".
    control<QPushButton>(*window, "Command5")->setText("P&laces");
    control<QAction>(*window, "menuconfidence")->trigger();
    EXPECT_TRUE(control<ConfidenceChart>(*window, "Picture1")->isVisible());
    EXPECT_TRUE(control<QAction>(*window, "menuconfidence")->isChecked());
    EXPECT_EQ(control<QPushButton>(*window, "Command7")->text(), "Turn off &chart");
    EXPECT_FALSE(control<QLabel>(*window, "Label10")->isVisible());
    EXPECT_EQ(control<QLabel>(*window, "Label14", 4)->text(), "Places");
    EXPECT_EQ(control<QLabel>(*window, "Label14", 7)->text(), "To Do");
    EXPECT_EQ(control<QLabel>(*window, "Label14", 8)->text(), "Total Confidence");

    // Returning from a section while the chart is on keeps the review hidden.
    openSection(*window, 2);
    window->returnToMainView();
    EXPECT_FALSE(control<QLabel>(*window, "Label10")->isVisible());

    // The same command switches the chart off again. The check mark, the Command7 caption and
    // Label10 must all turn with it, as they show one state.
    control<QAction>(*window, "menuconfidence")->trigger();
    EXPECT_FALSE(control<ConfidenceChart>(*window, "Picture1")->isVisible());
    EXPECT_FALSE(control<QAction>(*window, "menuconfidence")->isChecked());
    EXPECT_EQ(control<QPushButton>(*window, "Command7")->text(), "&Ratings");
    EXPECT_TRUE(control<QLabel>(*window, "Label10")->isVisible());
}

TEST_F(ColoursTest, BarLengthsFollowTheConfidences)
{
    // The first bar's width at the start is the measure for 100, so the test does not depend on
    // the pixel size of the layout.
    const int full = control<QLabel>(*window, "Label13", 0)->width();
    ASSERT_GT(full, 0);
    openSection(*window, 1);
    control<QScrollBar>(*window, "HScroll2")->setValue(0);
    EXPECT_EQ(control<QLabel>(*window, "Label13", 0)->width(), 0);
    EXPECT_EQ(control<QLabel>(*window, "Label13", 1)->width(), full);
    // One of eight confidences is 0 and the others are 100, so the average is 700 / 8 = 87.5, or
    // seven eighths of the full width. One pixel is allowed for rounding.
    EXPECT_NEAR(control<QLabel>(*window, "Label13", 8)->width(), full * 7.0 / 8.0, 1.0);
    // The total is the average as it stands, fractions and all: 703 / 8 is 87.875, not 87.
    control<QScrollBar>(*window, "HScroll2")->setValue(3);
    // The next check means something only if 87.875 and 87 percent round to different pixel
    // widths, so a bar too short for that stops the test.
    ASSERT_NE(std::lround(full * 0.87875), std::lround(full * 0.87)) << "the bar is too short to tell";
    EXPECT_EQ(control<QLabel>(*window, "Label13", 8)->width(), std::lround(full * 0.87875));
    window->returnToMainView();

    // Moving the scroll bar has changed the document, so New asks about saving. The queued No lets
    // it go on without a file.
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    control<QAction>(*window, "menuconfidence")->trigger();
    control<QAction>(*window, "menunew")->trigger();
    EXPECT_FALSE(control<ConfidenceChart>(*window, "Picture1")->isVisible());
    EXPECT_FALSE(control<QAction>(*window, "menuconfidence")->isChecked());
    // New also puts the bars back to full width and turns the chart off, instead of leaving the
    // old project's display in place.
    EXPECT_EQ(control<QLabel>(*window, "Label13", 0)->width(), full);
    EXPECT_EQ(control<QLabel>(*window, "Label13", 8)->width(), full);
}

TEST_F(ColoursTest, HostileNumbersOpenShowAndSaveUnchanged)
{
    // The fields are given values far outside what the controls can display, mostly the limits of
    // a signed 16-bit number, to check that limiting them happens in the display and not in the
    // record.
    ProjectRecord record;
    record.rating = -32768;
    record.backcolor = 32767;
    record.confidence(1) = 32767;
    record.confidence(2) = -32768;
    record.itemcount = {-32768, 32767};
    record.barheight[0] = -5;
    // The same bytes are written to the file and compared after saving, so a single field altered
    // on the way would fail the test.
    const auto bytes = record.toBytes();
    QFile file(dir.filePath("hostile.kov"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    file.close();

    window->show();
    fake.dialogs.openAnswers = {dir.filePath("hostile.kov")};
    control<QAction>(*window, "MENUOPEN")->trigger();
    // The scroll bar limits what it shows: a rating of -32768 appears as 0, and below a confidence
    // of 32767 appears as 100. A colour number outside the palette falls back to white.
    EXPECT_EQ(control<QScrollBar>(*window, "HScroll1")->value(), 0);
    EXPECT_EQ(background(control<QLabel>(*window, "Label8")), QColor(Qt::white));
    control<QAction>(*window, "menuconfidence")->trigger();
    const ConfidenceChart &chart = *control<ConfidenceChart>(*window, "Picture1");
    // Confidences count from 1 and bars from 0, so confidence 1 at 32767 is bar 0, which must stay
    // inside the chart, and confidence 2 at -32768 is bar 1, which shrinks to nothing.
    EXPECT_LE(control<QLabel>(chart, "Label13", 0)->geometry().right(), chart.width());
    EXPECT_EQ(control<QLabel>(chart, "Label13", 1)->width(), 0);
    openSection(*window, 1);
    EXPECT_EQ(control<QScrollBar>(*window, "HScroll2")->value(), 100);
    // Setting the scroll bar to its limited value must not count as an edit. If it did, 100 would
    // replace 32767 in the record and the saved bytes would differ.
    EXPECT_FALSE(state->document.isChanged());
    window->returnToMainView();

    control<QAction>(*window, "menusave")->trigger();
    QFile saved(dir.filePath("hostile.kov"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size())));
}

// The colour is the window's ground and its labels' only: the menu bar, frames, buttons, text
// boxes and sliders look as they do on white, whatever the colour.
class ChromeColoursTest : public ColoursTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ChromeColoursTest, LeaveTheMenuBarAndTheControlsAlone)
{
    // Opening the section first brings Text2 into use, so the palettes are compared in a state
    // where the box is on view.
    openSection(*window, 2);
    QWidget *const chrome[] = {window->menuBar(),
                               control<QFrame>(*window, "Frame1"),
                               control<QFrame>(*window, "Frame2"),
                               control<QPushButton>(*window, "Command2"),
                               control<QScrollBar>(*window, "HScroll1"),
                               control<QScrollBar>(*window, "HScroll2"),
                               control<LimitedTextBox>(*window, "Text2")};
    // The roles cover ground and text of windows, buttons and entry boxes, so a colour that leaks
    // in through any of the six is caught.
    const QPalette::ColorRole roles[] = {QPalette::Window,     QPalette::WindowText, QPalette::Button,
                                         QPalette::ButtonText, QPalette::Base,       QPalette::Text};
    // The palettes are copied before the command, as a widget's palette may change under it. The
    // entries keep the order of `chrome`, so one index fits both.
    std::vector<QPalette> before;
    for (QWidget *control : chrome)
        before.push_back(control->palette());
    colourItem(GetParam())->trigger();
    for (std::size_t i = 0; i < std::size(chrome); ++i)
        for (const QPalette::ColorRole role : roles)
            EXPECT_EQ(chrome[i]->palette().color(role), before[i].color(role))
                << chrome[i]->objectName().toStdString() << " role " << role;
    // Proves that the colour did change. Without it the test would also pass if the menu item did
    // nothing.
    EXPECT_NE(control<WindowGround>(*window, "client")->colour(), QColor(Qt::white));
    EXPECT_EQ(background(control<QLabel>(*window, "Label8")),
              control<WindowGround>(*window, "client")->colour());
}

// Bright White is left out because the test expects a ground other than white.
INSTANTIATE_TEST_SUITE_P(EveryColour, ChromeColoursTest,
                         ::testing::Values("&Blue", "&Green", "&Cyan", "&Red", "&Magenta", "Br&own",
                                           "&Light Gray", "Gra&y"),
                         [](const auto &test) {
                             // Test names may not hold markers or spaces, so "&Light Gray" becomes
                             // "LightGray".
                             return QString(test.param).remove('&').remove(' ').toStdString();
                         });

} // namespace
