#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/UserFolders.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/UserFiles.h"
#include "gui/views/ConfidenceChart.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/widgets/WindowGround.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QColor background(const QWidget *widget)
{
    return widget->palette().color(widget->backgroundRole());
}
QColor textColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}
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
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        start();
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(previous);
    }
    void start()
    {
        window.reset();
        state = std::make_unique<ProgramState>();
        window = std::make_unique<MainWindow>(*state, fake.platform);
    }
    QAction *colourItem(const char *caption)
    {
        for (QAction *item : window->menucolor->actions())
            if (item->text() == caption)
                return item;
        return nullptr;
    }

    static QString colourFile() { return UserFiles::colourFile(); }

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
    for (QAction *item : window->menucolor->actions())
        captions << item->text() + "=" + item->objectName();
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
    for (QLabel *label : {window->Label8, window->Label17, window->ideatitle, window->Label5}) {
        EXPECT_EQ(background(label), QColor(128, 0, 0)) << label->objectName().toStdString();
        EXPECT_EQ(textColour(label), QColor(Qt::white)) << label->objectName().toStdString();
    }
    EXPECT_EQ(window->ground()->colour(), QColor(128, 0, 0));
    EXPECT_EQ(background(window->Label9), QColor(0, 255, 0));
    EXPECT_EQ(background(control<QLabel>(*window, "Label13", 2)), QColor(255, 0, 0));

    state->document.setChanged(false);
    colourItem("Br&ite White")->trigger();
    EXPECT_TRUE(state->document.isChanged());
    EXPECT_EQ(state->document.record().backcolor, 15);
    EXPECT_EQ(background(window->Label8), QColor(Qt::white));
    EXPECT_EQ(textColour(window->Label8), QColor(Qt::black));
    EXPECT_EQ(textColour(window->ideatitle), QColor(0, 0, 128));
}

TEST_F(ColoursTest, SameColourStillMarksChanged)
{
    colourItem("Br&ite White")->trigger();
    EXPECT_TRUE(state->document.isChanged());
}

TEST_F(ColoursTest, TextBoxOptionSurvivesARestart)
{
    EXPECT_TRUE(window->menutextbox->isChecked());
    EXPECT_EQ(boxColour(window->Text3), QColor(255, 0, 0));
    window->menutextbox->trigger();
    EXPECT_FALSE(window->menutextbox->isChecked());
    for (int section = 2; section <= 6; ++section)
        EXPECT_EQ(boxColour(window->sectionTextBox(section)), QColor(Qt::white)) << section;
    QFile file(colourFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\0\0", 2));
    file.close();
    // Nothing lands in the folder the program was started from.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    start();
    EXPECT_FALSE(window->menutextbox->isChecked());
    EXPECT_EQ(boxColour(window->Text2), QColor(Qt::white));
    EXPECT_EQ(window->Text3->palette().color(QPalette::Text), QColor(Qt::black));

    window->menutextbox->trigger();
    EXPECT_EQ(boxColour(window->Text2), QColor(0, 255, 0));
    EXPECT_EQ(boxColour(window->Text3), QColor(255, 0, 0));
    EXPECT_EQ(window->Text3->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(boxColour(window->Text4), QColor(255, 255, 0));
    EXPECT_EQ(boxColour(window->Text5), QColor(0, 255, 255));
    EXPECT_EQ(boxColour(window->Text6), QColor(192, 192, 192));
    EXPECT_EQ(boxColour(window->Text1), QColor(Qt::white));
}

TEST_F(ColoursTest, AnyValueButZeroKeepsTheColours)
{
    ASSERT_TRUE(UserFiles::makeFolderFor(colourFile()));
    QFile file(colourFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x07\x00", 2));
    file.close();
    start();
    EXPECT_TRUE(window->menutextbox->isChecked());
    EXPECT_EQ(boxColour(window->Text2), QColor(0, 255, 0));
}

TEST_F(ColoursTest, CompanyNameIsCutAndTheGreenBarFollowsIt)
{
    window->show();
    fake.dialogs.inputAnswers = {QString(40, 'c'), "  Corvane  ", "   "};
    window->menucompany->trigger();
    ASSERT_EQ(fake.dialogs.inputRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.inputRequests[0].prompt, "Your company name");
    EXPECT_EQ(fake.dialogs.inputRequests[0].title, "Your company name");
    EXPECT_EQ(fake.dialogs.inputRequests[0].defaultText, "Corvane");
    EXPECT_EQ(window->Label8->text(), QString(32, 'c'));
    EXPECT_EQ(state->document.record().company, std::string(32, 'c'));
    EXPECT_FALSE(window->Label9->isVisible());
    EXPECT_TRUE(state->document.isChanged());

    window->menucompany->trigger();
    EXPECT_EQ(window->Label8->text(), "Corvane");
    EXPECT_TRUE(window->Label9->isVisible());

    state->document.setChanged(false);
    window->menucompany->trigger();
    EXPECT_EQ(window->Label8->text(), "Corvane");
    EXPECT_FALSE(state->document.isChanged());
}

TEST_F(ColoursTest, ChartSwitchesWithTheMenuAndShowsNamesWithoutMarkers)
{
    window->show();
    window->Command5->setText("P&laces");
    window->menuconfidence->trigger();
    EXPECT_TRUE(window->Picture1->isVisible());
    EXPECT_TRUE(window->menuconfidence->isChecked());
    EXPECT_EQ(window->Command7->text(), "Turn off &chart");
    EXPECT_FALSE(window->Label10->isVisible());
    EXPECT_EQ(control<QLabel>(*window, "Label14", 4)->text(), "Places");
    EXPECT_EQ(control<QLabel>(*window, "Label14", 7)->text(), "To Do");
    EXPECT_EQ(control<QLabel>(*window, "Label14", 8)->text(), "Total Confidence");

    // Returning from a section while the chart is on keeps the review hidden.
    window->openSectionView(2);
    window->returnToMainView();
    EXPECT_FALSE(window->Label10->isVisible());

    window->menuconfidence->trigger();
    EXPECT_FALSE(window->Picture1->isVisible());
    EXPECT_FALSE(window->menuconfidence->isChecked());
    EXPECT_EQ(window->Command7->text(), "&Ratings");
    EXPECT_TRUE(window->Label10->isVisible());
}

TEST_F(ColoursTest, BarLengthsFollowTheConfidences)
{
    const int full = control<QLabel>(*window, "Label13", 0)->width();
    ASSERT_GT(full, 0);
    window->openIdeaView();
    window->HScroll2->setValue(0);
    EXPECT_EQ(control<QLabel>(*window, "Label13", 0)->width(), 0);
    EXPECT_EQ(control<QLabel>(*window, "Label13", 1)->width(), full);
    EXPECT_NEAR(control<QLabel>(*window, "Label13", 8)->width(), full * 7.0 / 8.0, 1.0);
    window->returnToMainView();

    fake.dialogs.messageAnswers = {MessageAnswer::No};
    window->menuconfidence->trigger();
    window->menunew->trigger();
    EXPECT_FALSE(window->Picture1->isVisible());
    EXPECT_FALSE(window->menuconfidence->isChecked());
    EXPECT_EQ(control<QLabel>(*window, "Label13", 0)->width(), full);
    EXPECT_EQ(control<QLabel>(*window, "Label13", 8)->width(), full);
}

TEST_F(ColoursTest, HostileNumbersOpenShowAndSaveUnchanged)
{
    ProjectRecord record;
    record.rating = -32768;
    record.backcolor = 32767;
    record.confidence(1) = 32767;
    record.confidence(2) = -32768;
    record.itemcount = {-32768, 32767};
    record.barheight[0] = -5;
    const auto bytes = record.toBytes();
    QFile file(dir.filePath("hostile.kov"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    file.close();

    window->show();
    fake.dialogs.openAnswers = {dir.filePath("hostile.kov")};
    window->MENUOPEN->trigger();
    EXPECT_EQ(window->HScroll1->value(), 0);
    EXPECT_EQ(background(window->Label8), QColor(Qt::white));
    window->menuconfidence->trigger();
    const ConfidenceChart &chart = *window->Picture1;
    EXPECT_LE(control<QLabel>(chart, "Label13", 0)->geometry().right(), chart.width());
    EXPECT_EQ(control<QLabel>(chart, "Label13", 1)->width(), 0);
    window->openIdeaView();
    EXPECT_EQ(window->HScroll2->value(), 100);
    EXPECT_FALSE(state->document.isChanged());
    window->returnToMainView();

    window->menusave->trigger();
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
    window->openSectionView(2);
    QWidget *const chrome[] = {window->menuBar(), window->Frame1,   window->Frame2, window->Command2,
                               window->HScroll1,  window->HScroll2, window->Text2};
    const QPalette::ColorRole roles[] = {QPalette::Window,     QPalette::WindowText, QPalette::Button,
                                         QPalette::ButtonText, QPalette::Base,       QPalette::Text};
    std::vector<QPalette> before;
    for (QWidget *control : chrome)
        before.push_back(control->palette());
    colourItem(GetParam())->trigger();
    for (std::size_t i = 0; i < std::size(chrome); ++i)
        for (const QPalette::ColorRole role : roles)
            EXPECT_EQ(chrome[i]->palette().color(role), before[i].color(role))
                << chrome[i]->objectName().toStdString() << " role " << role;
    EXPECT_NE(window->ground()->colour(), QColor(Qt::white));
    EXPECT_EQ(background(window->Label8), window->ground()->colour());
}

INSTANTIATE_TEST_SUITE_P(EveryColour, ChromeColoursTest,
                         ::testing::Values("&Blue", "&Green", "&Cyan", "&Red", "&Magenta", "Br&own",
                                           "&Light Gray", "Gra&y"));

} // namespace
