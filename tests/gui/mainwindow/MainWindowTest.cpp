/*
 * Opens the main window on a fresh state and a fake platform and checks what each view shows,
 * which boxes exist and what reaches the record. Most tests act through clicks, keys and slider
 * moves, then read controls by their design names and look at the document state. Command1 is both
 * the way into the Idea view and the way back from a text view, so repeated clicks on it alternate
 * between the two. Text boxes are made when a view first needs them, so a test has to open a
 * section before it looks up its box.
 */
#include "gui/mainwindow/MainWindow.h"
#include "CaseName.h"
#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindowNames.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Separators come out as a dash, so one comparison checks the order, the grouping and the
    // ampersands of the access keys. The name must be that of a menu in the window.
    QStringList captions(const char *menuName)
    {
        QStringList result;
        for (QAction *item : window.findChild<QMenu *>(menuName)->actions())
            result << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return result;
    }

    // The window is built on the state and the platform, so it is declared after them and is
    // destroyed before them.
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

TEST_F(MainWindowTest, MakesEachSectionTextBoxOnlyWhenItIsFirstNeeded)
{
    EXPECT_TRUE(window.findChildren<LimitedTextBox *>().isEmpty());
    openSection(window, 3);
    const QList<LimitedTextBox *> made = window.findChildren<LimitedTextBox *>();
    // Fatal, because the lines below use the first box.
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->objectName(), "Text3");
    EXPECT_TRUE(made[0]->isVisible());
    // Stacked where it would be had it been made with the window: under the labels made after it.
    const QObjectList siblings = control<QLabel>(window, "Label3")->parentWidget()->children();
    // Children later in the list are drawn on top, so a smaller index means lower in the stack.
    EXPECT_LT(siblings.indexOf(made[0]), siblings.indexOf(control<QLabel>(window, "Label3")));
    // The title box belongs to the Idea view, and opening section 3 must not make it.
    EXPECT_EQ(window.findChild<EightBitLineEdit *>(), nullptr);
    // Boxes never made hold no text, and New makes none of them.
    QTest::keyClicks(made[0], "kept");
    EXPECT_EQ(state.document.record().sectiontext(3), "kept");
    EXPECT_EQ(state.document.record().sectiontext(2), "");
    window.returnToMainView();
    // The typing above marked the document as changed; New is tried here on an unchanged one.
    state.document.setChanged(false);
    state.document.newDocument();
    // Still just the box of section 3, whose text, at index 2 of an array that counts from 0, is
    // now empty.
    EXPECT_EQ(window.findChildren<LimitedTextBox *>().size(), 1);
    EXPECT_EQ(window.shownDocument().texts[2], "");
    // The title box overlaps Label3 and is above it, so the whole title shows.
    openSection(window, 1);
    // Here the order is the reverse of the section box: the title box has the larger index and
    // covers the label.
    EXPECT_GT(control<QLabel>(window, "Label3")
                  ->parentWidget()
                  ->children()
                  .indexOf(control<EightBitLineEdit>(window, "Text7")),
              control<QLabel>(window, "Label3")
                  ->parentWidget()
                  ->children()
                  .indexOf(control<QLabel>(window, "Label3")));
    EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->text(), "Tallowby");
}

// The title box is made only for the Idea view; until then the title lives in ideatitle, cut
// as the box would cut it.
TEST_F(MainWindowTest, KeepsTheWholeTitleBeforeAndAfterTheBoxIsMade)
{
    // Written straight to the record, so showRecord is needed to bring it to the label. The 150
    // letters are already at or past what the box lets the user type, which the refused B below
    // shows.
    state.document.record().projecttitle = std::string(150, 'A');
    window.showRecord();
    EXPECT_EQ(control<QLabel>(window, "ideatitle")->text(), QString(150, u'A'));
    EXPECT_EQ(state.document.record().projecttitle, std::string(150, 'A'));
    openSection(window, 1);
    EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->text(), QString(150, u'A'));
    // The typing limit keeps a longer title from growing, never cuts it.
    control<EightBitLineEdit>(window, "Text7")->end(false);
    QTest::keyClicks(control<EightBitLineEdit>(window, "Text7"), "B");
    EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->text(), QString(150, u'A'));
    // Deleting still works on a title this long, and the edit reaches the label: 150 letters
    // become 149.
    QTest::keyClick(control<EightBitLineEdit>(window, "Text7"), Qt::Key_Backspace);
    EXPECT_EQ(control<QLabel>(window, "ideatitle")->text(), QString(149, u'A'));
    EXPECT_TRUE(state.document.isChanged());
}

// Every control of the name table is there under its design name, each name once, once every
// view has made its boxes.
TEST_F(MainWindowTest, EveryControlCarriesItsDesignName)
{
    namespace Names = MainWindowNames;
    // Without this the boxes not yet made would be found zero times and their names would fail.
    openEverySection(window);
    std::vector<const char *> names = {Names::client,
                                       Names::overallCaption,
                                       Names::overallValue,
                                       Names::ratingCaption,
                                       Names::ratingValue,
                                       Names::ratingSlider,
                                       Names::fromCaption,
                                       Names::company,
                                       Names::companyBar,
                                       Names::title,
                                       Names::byline,
                                       Names::review,
                                       Names::toneWord,
                                       Names::ideaButton,
                                       Names::firstSectionsFrame,
                                       Names::laterSectionsFrame,
                                       Names::chartButton,
                                       Names::storyButton,
                                       Names::graphButton,
                                       Names::titleBox,
                                       Names::sectionName,
                                       Names::sectionTitle,
                                       Names::textLimitNote,
                                       Names::confidenceCaption,
                                       Names::confidenceValue,
                                       Names::confidenceSlider,
                                       Names::fileMenu,
                                       Names::newItem,
                                       Names::openItem,
                                       Names::saveItem,
                                       Names::saveAsItem,
                                       Names::historyItem,
                                       Names::companyItem,
                                       Names::ownerNameItem,
                                       Names::reviewItem,
                                       Names::messageItem,
                                       Names::backgroundMenu,
                                       Names::textBoxColourItem,
                                       Names::printItem,
                                       Names::exitItem,
                                       Names::editMenu,
                                       Names::findItem,
                                       Names::findNextItem,
                                       Names::wordListItem,
                                       Names::selectAllItem,
                                       Names::copyItem,
                                       Names::pasteItem,
                                       Names::cutItem,
                                       Names::buttonNamesItem,
                                       Names::windowMenu,
                                       Names::storyItem,
                                       Names::graphItem,
                                       Names::blackboardItem,
                                       Names::chartItem,
                                       Names::todoItem,
                                       Names::helpItem};
    names.insert(names.end(), Names::sectionButtons.begin(), Names::sectionButtons.end());
    names.insert(names.end(), Names::sectionTextBoxes.begin(), Names::sectionTextBoxes.end());
    // The search below covers the window's descendants only, so the window's own name is checked
    // apart.
    EXPECT_EQ(window.objectName(), Names::window);
    // A count of 1 rules out both a missing control and a name given twice. Searching by QObject
    // takes in actions and menus as well as widgets.
    for (const char *name : names)
        EXPECT_EQ(window.findChildren<QObject *>(QString::fromLatin1(name)).size(), 1) << name;
}

TEST_F(MainWindowTest, StartsOnTheMainViewWithDefaults)
{
    EXPECT_EQ(window.windowTitle(), "Tallowby  1.2");
    EXPECT_EQ(control<QLabel>(window, "Label5")->text().trimmed(), "100");
    EXPECT_EQ(control<QLabel>(window, "Label1")->text().trimmed(), "100");
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Corvane");
    EXPECT_EQ(control<QLabel>(window, "Label17")->text(), "by The Project VP");
    EXPECT_EQ(control<QLabel>(window, "ideatitle")->text(), "Tallowby");
    EXPECT_EQ(control<QPushButton>(window, "Command1")->text(), "&Idea");
    EXPECT_FALSE(state.document.isChanged());
    // The text boxes are made hidden, when a view first needs them.
    for (const LimitedTextBox *box : window.findChildren<LimitedTextBox *>())
        EXPECT_FALSE(box->isVisible()) << box->objectName().toStdString();
    EXPECT_EQ(window.findChild<EightBitLineEdit *>(), nullptr);
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             control<QLabel>(window, "Label3"), control<QLabel>(window, "sectiontitle"),
             control<QLabel>(window, "Label12"), control<QLabel>(window, "Label6"),
             control<QLabel>(window, "Label7"), control<QScrollBar>(window, "HScroll2")})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QWidget *shown : std::initializer_list<QWidget *>{
             control<QLabel>(window, "Label10"), control<QFrame>(window, "Frame1"),
             control<QFrame>(window, "Frame2"), control<QPushButton>(window, "Command2"),
             control<QPushButton>(window, "Command8"), control<QLabel>(window, "Label9")})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    // These four wait for a text view: they are off in the main view, and the Idea view turns copy
    // on until the return.
    for (QAction *item : {control<QAction>(window, "menucopy"), control<QAction>(window, "menupaste"),
                          control<QAction>(window, "menucut"), control<QAction>(window, "menuselectall")})
        EXPECT_FALSE(item->isEnabled());
}

TEST_F(MainWindowTest, MenusInOrder)
{
    EXPECT_EQ(captions("menufile"),
              QStringList({"&New", "&Open", "&Save", "Save &As...", "&History", "-", "Co&mpany Name",
                           "&Your Name", "&Review", "&Message", "-", "&Background Color", "&Textbox Color",
                           "-", "&Print", "-", "E&xit"}));
    EXPECT_EQ(captions("menuedit"),
              QStringList({"&Undo", "&Redo", "-", "&Find first", "Find &Next", "&Word List", "-",
                           "Select &All", "&Copy", "&Paste", "Cu&t", "&Button Name"}));
    EXPECT_EQ(captions("menuwindow"),
              QStringList({"&News Story", "&Projection graph", "&Blackboard", "&Confidence Ratings"}));
    QStringList top;
    for (QAction *item : window.menuBar()->actions())
        top << item->text();
    EXPECT_EQ(top, QStringList({"&File", "&Edit", "&Window", "To &Do", "&Help"}));
}

TEST_F(MainWindowTest, IdeaViewPutsFocusOnTheUntitledTitle)
{
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(control<LimitedTextBox>(window, "Text1")->isVisible());
    EXPECT_TRUE(control<EightBitLineEdit>(window, "Text7")->isVisible());
    EXPECT_FALSE(control<QFrame>(window, "Frame1")->isVisible());
    EXPECT_FALSE(control<QFrame>(window, "Frame2")->isVisible());
    EXPECT_FALSE(control<QLabel>(window, "Label10")->isVisible());
    EXPECT_EQ(control<QPushButton>(window, "Command1")->text(), "RE&TURN");
    EXPECT_EQ(control<QLabel>(window, "Label3")->text(), "Idea:");
    EXPECT_EQ(control<QLabel>(window, "Label6")->text(), "Idea:confidence:");
    EXPECT_TRUE(control<QScrollBar>(window, "HScroll2")->isVisible());
    EXPECT_TRUE(control<QAction>(window, "menucopy")->isEnabled());
    // The title is still the default, so the box takes the focus with the whole title selected,
    // and the first key typed replaces it.
    EXPECT_TRUE(control<EightBitLineEdit>(window, "Text7")->hasFocus());
    EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->selectedText(), "Tallowby");

    // The same button now reads RETURN and leads back.
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(control<LimitedTextBox>(window, "Text1")->isVisible());
    EXPECT_FALSE(control<EightBitLineEdit>(window, "Text7")->isVisible());
    EXPECT_TRUE(control<QLabel>(window, "Label10")->isVisible());
    // Unlike the boxes, this label is not hidden on the way back but emptied, which is why
    // paintedOver passes over labels that paint nothing.
    EXPECT_TRUE(control<QLabel>(window, "Label3")->isVisible());
    EXPECT_EQ(control<QLabel>(window, "Label3")->text(), "");
    EXPECT_EQ(control<QLabel>(window, "Label6")->text(), "confidence:");
    EXPECT_EQ(control<QPushButton>(window, "Command1")->text(), "&Idea");
    EXPECT_FALSE(control<QAction>(window, "menucopy")->isEnabled());
}

TEST_F(MainWindowTest, RenamedTitleLeavesFocusInTheIdeaText)
{
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    // The typed name replaces the selected default, so the label reads just "Moon Base".
    QTest::keyClicks(control<EightBitLineEdit>(window, "Text7"), "Moon Base");
    EXPECT_EQ(control<QLabel>(window, "ideatitle")->text(), "Moon Base");
    EXPECT_TRUE(state.document.isChanged());
    // The first click returns to the main view and the second opens the Idea view again. With the
    // title no longer the default, the focus now goes to the text, not to the title box.
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(control<LimitedTextBox>(window, "Text1")->hasFocus());
}

// One section view to open, with the caption to give its button and the heading expected from it.
struct SectionCase
{
    const char *name;
    int section;
    QString caption;
    // The caption without its ampersands and with a colon added: "P&laces" gives "Places:", and
    // the doubled one in "R&&D" goes too, giving "RD:".
    QString title;
};

class SectionViewTest : public MainWindowTest, public ::testing::WithParamInterface<SectionCase>
{
};

TEST_P(SectionViewTest, OpensWithTitleFocusAndConfidenceCaption)
{
    const SectionCase &c = GetParam();
    QPushButton *button = sectionButton(window, c.section);
    // The caption is set before the click, so that the view opens with a heading made from this
    // text.
    button->setText(c.caption);
    QTest::mouseClick(button, Qt::LeftButton);
    LimitedTextBox *box = sectionBox(window, c.section);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(control<QLabel>(window, "sectiontitle")->isVisible());
    EXPECT_EQ(control<QLabel>(window, "sectiontitle")->text(), c.title);
    EXPECT_EQ(control<QLabel>(window, "Label6")->text(), c.title + "confidence:");
    EXPECT_FALSE(control<QFrame>(window, "Frame1")->isVisible());
    EXPECT_FALSE(control<QFrame>(window, "Frame2")->isVisible());
    EXPECT_FALSE(control<QLabel>(window, "Label10")->isVisible());
    // The Idea box may not have been made at all, so null is as good as hidden.
    const LimitedTextBox *idea = madeSectionBox(window, 1);
    EXPECT_TRUE(!idea || !idea->isVisible());
    // The slider works on the section it was opened for.
    control<QScrollBar>(window, "HScroll2")->setValue(37);
    EXPECT_EQ(state.document.record().confidence(c.section), 37);

    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(control<QLabel>(window, "sectiontitle")->isVisible());
    EXPECT_TRUE(control<QFrame>(window, "Frame1")->isVisible());
    EXPECT_TRUE(control<QLabel>(window, "Label10")->isVisible());
    EXPECT_TRUE(button->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionViewTest,
                         ::testing::Values(SectionCase{"Plus", 2, "&Plus", "Plus:"},
                                           SectionCase{"Minus", 3, "&Minus", "Minus:"},
                                           SectionCase{"Background", 4, "&Background", "Background:"},
                                           SectionCase{"Places", 5, "P&laces", "Places:"},
                                           SectionCase{"DoubledAmpersand", 6, "R&&D", "RD:"}),
                         CaseName());

TEST_F(MainWindowTest, TypingMarksChangedAndClearsTheSearchButFillingDoesNot)
{
    // The search is given values that differ from its reset state, an empty text and position 1,
    // so that a reset can be seen.
    state.search.text = "plan";
    state.search.position = 7;
    showSectionFileText(window, 2, "filled by the program");
    EXPECT_FALSE(state.document.isChanged());
    // Set again so that the check after the typing stands on its own, whatever filling the box did
    // to the search.
    state.search.text = "plan";
    QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), "x");
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(state.search.text, "");
    EXPECT_EQ(state.search.position, 1);
}

TEST_F(MainWindowTest, TextSurvivesSwitchingViews)
{
    QTest::mouseClick(control<QPushButton>(window, "Command3"), Qt::LeftButton);
    QTest::keyClicks(control<LimitedTextBox>(window, "Text3"), "keep me");
    // The three clicks go back to the main view, into the Idea view and back again, so another
    // text view comes between the two visits to section 3.
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(window, "Command3"), Qt::LeftButton);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text3")->toPlainText(), "keep me");
}

TEST_F(MainWindowTest, SectionSliderStoresOnlyUserMoves)
{
    // Opening a view moves the shared slider to that section's value. That move comes from the
    // program, so it must not mark the document, while the one made later with the view open
    // counts as the user's.
    state.document.record().confidence(2) = 40;
    QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
    EXPECT_EQ(control<QScrollBar>(window, "HScroll2")->value(), 40);
    EXPECT_FALSE(state.document.isChanged());
    EXPECT_EQ(state.document.record().confidence(2), 40);
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);

    // Put back to 100 so that section 3 is the only one this test leaves lowered. Its 50 then
    // brings the overall figure in Label5 from 100 down to 94, and section 2 must keep its own
    // value.
    state.document.record().confidence(2) = 100;
    QTest::mouseClick(control<QPushButton>(window, "Command3"), Qt::LeftButton);
    control<QScrollBar>(window, "HScroll2")->setValue(50);
    EXPECT_EQ(state.document.record().confidence(3), 50);
    EXPECT_EQ(state.document.record().confidence(2), 100);
    EXPECT_EQ(control<QLabel>(window, "Label5")->text().trimmed(), "94");
    EXPECT_EQ(control<QLabel>(window, "Label7")->text().trimmed(), "50");
    EXPECT_TRUE(state.document.isChanged());
}

TEST_F(MainWindowTest, RatingSliderMarksChangedOnly)
{
    // This slider has its own figure in Label1; the overall figure in Label5 does not follow it
    // and stays at 100.
    control<QScrollBar>(window, "HScroll1")->setValue(70);
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(control<QLabel>(window, "Label1")->text().trimmed(), "70");
    EXPECT_EQ(control<QLabel>(window, "Label5")->text().trimmed(), "100");
}

// The shown controls stacked above a control and overlapping it that paint anything there: a
// label without a caption and without a ground of its own paints nothing.
QStringList paintedOver(QWidget *control)
{
    QStringList result;
    const QObjectList siblings = control->parentWidget()->children();
    // Siblings are drawn in list order, so those that can cover the control start just after it.
    for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        auto *upper = qobject_cast<QWidget *>(siblings[i]);
        // The child list can hold objects that are not widgets, and the cast gives null for them.
        // The rectangles can be compared directly, since siblings share their parent's
        // coordinates.
        if (!upper || !upper->isVisible() || !upper->geometry().intersects(control->geometry()))
            continue;
        const auto *label = qobject_cast<QLabel *>(upper);
        if (label && label->text().isEmpty() && label->pixmap().isNull() && !label->autoFillBackground())
            continue;
        result << upper->objectName();
    }
    return result;
}

// After any text view, on any background, the whole review shows in the main view.
class ReviewLineTest : public MainWindowTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ReviewLineTest, NothingCoversTheReviewBackInTheMainView)
{
    const int section = GetParam();
    window.findChild<QAction *>("menucolor2(3)")->trigger();
    if (section == 1)
        openSection(window, 1);
    else
        openSection(window, section);
    if (section > 1) {
        // The section title overlaps the box's top border by a pixel and must not erase it.
        const QObjectList siblings = control<QLabel>(window, "sectiontitle")->parentWidget()->children();
        // The overlap is checked first, since without it the stacking check that follows would
        // prove nothing.
        ASSERT_TRUE(control<QLabel>(window, "sectiontitle")
                        ->geometry()
                        .intersects(sectionBox(window, section)->geometry()));
        // Either is enough: a title without a ground of its own leaves the border visible, and one
        // with a ground must lie below the box.
        EXPECT_TRUE(!control<QLabel>(window, "sectiontitle")->autoFillBackground() ||
                    siblings.indexOf(control<QLabel>(window, "sectiontitle")) <
                        siblings.indexOf(sectionBox(window, section)));
    }
    window.returnToMainView();
    ASSERT_TRUE(control<QLabel>(window, "Label10")->isVisible());
    // Compared as a list, so a failure names the controls that cover the review.
    EXPECT_EQ(paintedOver(control<QLabel>(window, "Label10")), QStringList());
    EXPECT_EQ(control<QLabel>(window, "Label3")->text(), "");
}

// The end of the range is not included, so this runs sections 1 to 6 as Section1 to Section6.
INSTANTIATE_TEST_SUITE_P(EveryTextView, ReviewLineTest, ::testing::Range(1, 7),
                         [](const auto &test) { return "Section" + std::to_string(test.param); });

} // namespace

namespace {

TEST(MainWindowScaling, ControlsFollowTheScreen)
{
    // Built here and not in the fixture, whose window is a member and so is made before a test
    // body could set the screen size.
    ProgramState state;
    state.screenWidth = 800;
    state.screenHeight = 600;
    FakePlatform fake;
    // The stretch turns 329 pixels into 411.25 and 25 into 31.25, which are checked as 411 and 31.
    MainWindow window(state, fake.platform);
    // 1200, 720, 4935, 375 twips at 15 twips per pixel, stretched by 1.25 both ways.
    EXPECT_EQ(control<QLabel>(window, "Label8")->geometry(), QRect(100, 60, 411, 31));
    // The font grows with the controls, from 12 to 15 points.
    EXPECT_DOUBLE_EQ(control<QLabel>(window, "Label8")->font().pointSizeF(), 15.0);
    openEverySection(window);
    // The section boxes share one place in the window.
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->geometry(),
              control<LimitedTextBox>(window, "Text1")->geometry());
    // Made after the window was scaled, in its own scaled font.
    EXPECT_DOUBLE_EQ(control<LimitedTextBox>(window, "Text2")->font().pointSizeF(), 9.75 * 1.25);
}

TEST(MainWindowScaling, SmallScreenKeepsTheDesign)
{
    ProgramState state;
    state.screenWidth = 640;
    state.screenHeight = 350;
    FakePlatform fake;
    MainWindow window(state, fake.platform);
    // A width of 640 leaves nothing to stretch, and the low height of 350 must not squeeze the
    // controls: the design's 80, 48, 329 and 25 pixels and its 12 point font stay as they are.
    EXPECT_EQ(control<QLabel>(window, "Label8")->geometry(), QRect(80, 48, 329, 25));
    EXPECT_DOUBLE_EQ(control<QLabel>(window, "Label8")->font().pointSizeF(), 12.0);
}

} // namespace
