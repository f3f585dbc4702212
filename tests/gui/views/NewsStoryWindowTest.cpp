/*
 * Builds the news story window from the main window's controls and the program state, and checks
 * its text, fonts, pictures, placement, copied article and what a second opening keeps. Tests that
 * construct the window themselves replace its random choices with scripted draws. The text is
 * composed in the constructor, so document, rating and owner copy have to be ready before it; the
 * picture caption is filled when the window is shown. Run from the menu, the story is modal, so
 * those tests queue their work on a timer first. The pictures are also tested alone for pixel
 * density and sharing.
 */
#include "gui/views/NewsStoryWindow.h"
#include "core/clipboard/ClipboardText.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "fakes/ScriptedDraws.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/views/NewsStory.h"
#include "gui/views/StoryPictures.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Opening and follow-up choice 0 and the first sidebar headline, unless a test says otherwise.
const std::vector<double> firstChoices = {0, 0, 0};

class NewsStoryWindowTest : public ::testing::Test
{
protected:
    // The story menu command does this itself; tests that call the constructor directly need it
    // done for them.
    void SetUp() override { NewsStory::prepareBylineCopy(state); }

    // The story reads the rating from the main window's scroll bar, so this has to come before the
    // window is built.
    void setRating(int rating) { control<QScrollBar>(main, "HScroll1")->setValue(rating); }

    void showAndActivate(NewsStoryWindow &story)
    {
        story.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&story));
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
};

TEST_F(NewsStoryWindowTest, ShowsTheComposedPage)
{
    // The line break in the section text comes out as one space in the quoted main idea below.
    showSectionFileText(main, 1, "We sell ice\r\nto penguins");
    // The window shows a document opened since start-up; the menu takes the owner's name anew.
    NewsStory::prepareBylineCopy(state);
    state.messageText = "Onward";
    NewsStoryWindow story(main, fake.platform, scriptedDraws(firstChoices));
    const StoryPage &page = story.page();

    EXPECT_EQ(story.windowTitle(), "News Story");
    EXPECT_EQ(control<QLabel>(story, "Label3")->text(), " CORVANE PRESS");
    EXPECT_EQ(control<QLabel>(story, "Label8")->text(),
              "    THE PROJECT VP'S \"TALLOWBY\"  IS A MONSTOR HIT");
    // The short headline gets the larger font and Line2 with it; a long title leaves 8.25 points
    // and no line.
    EXPECT_DOUBLE_EQ(control<QLabel>(story, "Label8")->font().pointSizeF(), 9.75);
    EXPECT_EQ(control<QLabel>(story, "Label1")->text(), ControlText::toControlText(page.paragraph1));
    EXPECT_TRUE(control<QLabel>(story, "Label1")
                    ->text()
                    .endsWith("Regarding the Main Idea,  \"We sell ice to penguins\"."));
    EXPECT_TRUE(control<QLabel>(story, "Label1")
                    ->text()
                    .contains("the project was 100%. \n     Today, The Project VP, who"));
    EXPECT_EQ(control<QLabel>(story, "Label11")->text(),
              "\n      When interviewed, The Project VP said \"Onward.\"");
    EXPECT_EQ(control<QLabel>(story, "Label10")->text(), "Mara and Mira Have Blowout ~~~~~~~~~~~~~~~~~");
    // The window is not shown yet, so isVisible() would be false for all its children;
    // isVisibleTo() asks whether a control would appear with it.
    EXPECT_TRUE(control<QFrame>(story, "Line2")->isVisibleTo(&story));
    EXPECT_TRUE(control<QFrame>(story, "Line3")->isVisibleTo(&story));
    EXPECT_FALSE(control<QLabel>(story, "Picture2")->isVisibleTo(&story));
    EXPECT_FALSE(control<QLabel>(story, "Picture3")->isVisibleTo(&story));
    // Loading leaves the full owner name and this story's choices for the next one.
    EXPECT_EQ(state.bylineCopy, "The Project VP");
    // The first two draws of 0 are stored as 0, while a draw of 0 for the sidebar is stored as 6.
    EXPECT_EQ(state.newsValues, (std::array<std::int16_t, 3>{0, 0, 6}));
    EXPECT_FALSE(story.isVisible());
}

TEST_F(NewsStoryWindowTest, ReadsTheMainWindowsControlsAndTheRecord)
{
    setRating(75);
    state.document.setCompany("Mill & Sons");
    state.document.setProjectTitle("Water wheel");
    // An & inside a section name is dropped, so Cr&ew reads Crew and &Jobs reads Jobs, while the &
    // of the company name stays.
    state.document.setSectionName(7, "Cr&ew");
    state.document.setSectionName(8, "&Jobs");
    state.document.record().itemcount = {2, 1};
    // Given in lower case, since the story capitalises each word, also after a hyphen: sue-ann
    // becomes Sue-Ann and dig a race becomes Dig A Race.
    state.document.record().itemname[0][0] = "jim";
    state.document.record().itemname[0][1] = "sue-ann";
    state.document.record().itemname[1][0] = "dig a race";
    // Only the first label has text, and the story names just that one. The bars with a height, 1,
    // 2 and 3, stand at indexes 0, 3 and 6.
    state.document.record().legendlabel = {"Flow", "", ""};
    state.document.record().barheight = {1, 0, 0, 2, 0, 0, 3, 0, 0};
    state.document.record().graphtitle = "water by month";
    NewsStoryWindow story(main, fake.platform, scriptedDraws(firstChoices));
    EXPECT_EQ(control<QLabel>(story, "Label3")->text(), " MILL & SONS PRESS");
    EXPECT_TRUE(control<QLabel>(story, "Label8")->text().endsWith("'S \"WATER WHEEL\"  IS SO SO JOB"));
    EXPECT_TRUE(control<QLabel>(story, "Label1")
                    ->text()
                    .contains("The mediocre performance (75%) of Water wheel was surprising as the "
                              "overall confidence in the project was 100%."));
    EXPECT_TRUE(control<QLabel>(story, "Label1")
                    ->text()
                    .contains("Now The Project VP will be staying on at Mill & Sons."));
    EXPECT_EQ(control<QLabel>(story, "Label11")->text(),
              "\n     The Mill & Sons Crew list presented was Jim and Sue-Ann. The Jobs "
              "presentation included Dig A Race.  Water By Month: A moderately persuasive "
              "graph of the project showed Flow. ");
}

TEST_F(NewsStoryWindowTest, LongHeadlineKeepsTheWindowsFont)
{
    state.document.setProjectTitle("An exceedingly long title");
    NewsStoryWindow story(main, fake.platform, scriptedDraws(firstChoices));
    EXPECT_DOUBLE_EQ(control<QLabel>(story, "Label8")->font().pointSizeF(), 8.25);
    EXPECT_FALSE(control<QFrame>(story, "Line2")->isVisibleTo(&story));
}

// One rating with the two caption lines, the drawing function expected for it, and whether the
// picture shown is the one held by Picture2.
struct PictureCase
{
    int rating;
    QString firstLine, secondLine;
    bool chart;
    QPixmap (*drawing)(const QSize &, qreal);
};

class NewsStoryWindowPictureTest : public NewsStoryWindowTest,
                                   public ::testing::WithParamInterface<PictureCase>
{
};

TEST_P(NewsStoryWindowPictureTest, PictureAndItsCaptionOnceShown)
{
    setRating(GetParam().rating);
    NewsStoryWindow story(main, fake.platform, scriptedDraws(firstChoices));
    EXPECT_EQ(control<QLabel>(story, "Label4")->text(), QString(60, ' ') + "Headquarters");
    EXPECT_EQ(control<QLabel>(story, "Label5")->text(), "");
    // Filled as the window is shown, before its first paint and its activation.
    story.show();
    EXPECT_EQ(control<QLabel>(story, "Label4")->text(), QString(60, ' ') + GetParam().firstLine);
    EXPECT_EQ(control<QLabel>(story, "Label5")->text(), GetParam().secondLine);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&story));
    EXPECT_EQ(control<QLabel>(story, "Label4")->text(), QString(60, ' ') + GetParam().firstLine);
    EXPECT_EQ(control<QLabel>(story, "Label5")->text(), GetParam().secondLine);
    const QLabel *picture = control<QLabel>(story, "Picture1");
    const QImage shown = picture->pixmap().toImage();
    // Drawn again at the label's inner size and the window's pixel ratio, so the comparison is
    // pixel for pixel.
    EXPECT_EQ(shown, GetParam().drawing(picture->contentsRect().size(), story.devicePixelRatioF()).toImage());
    EXPECT_EQ(shown == control<QLabel>(story, "Picture2")->pixmap().toImage(), GetParam().chart);
    // Picture3 holds the shown picture from 70 up to 89; of the cases only 85 falls there, and 69
    // lies just below.
    EXPECT_EQ(shown == control<QLabel>(story, "Picture3")->pixmap().toImage(),
              GetParam().rating >= 70 && GetParam().rating < 90);
}

INSTANTIATE_TEST_SUITE_P(
    Ratings, NewsStoryWindowPictureTest,
    ::testing::ValuesIn(std::vector<PictureCase>{
        {95, "Headquarters", "- Where The Project VP is chair of the board", false,
         StoryPictures::colourfulBuilding},
        {85, "Headquarters", "- Where The Project VP works", false, StoryPictures::greyBuilding},
        {69, "Profits", "- Where The Project VP used to work", true, StoryPictures::fallingChart},
    }),
    [](const auto &test) { return "rating" + std::to_string(test.param.rating); });

TEST_F(NewsStoryWindowTest, CopyPutsTheWrappedArticleOnTheClipboard)
{
    // Two of these words with a space make 40 + 1 + 40 = 81 characters, one more than the 80
    // checked below, so the text cannot pass unwrapped.
    showSectionFileText(main, 1,
                        std::string(40, 'a') + " " + std::string(40, 'b') + " " + std::string(40, 'c'));
    NewsStory::prepareBylineCopy(state);
    NewsStoryWindow story(main, fake.platform, scriptedDraws(firstChoices));
    control<QAction>(story, "menucopy")->trigger();

    // Made with the program's own wrapping function, so it shows that the window copies the
    // wrapped article; the checks that follow look at the text itself.
    const std::string expected =
        ClipboardText::wrapForClipboard(StoryText::article(story.page()), ClipboardText::copyBreakLength);
    EXPECT_EQ(ControlText::toFileText(fake.clipboard.contents), expected);
    EXPECT_TRUE(fake.clipboard.contents.startsWith(" CORVANE PRESS\r\n\r\n    THE PROJECT VP'S"));
    EXPECT_FALSE(fake.clipboard.contents.contains("Mara and Mira")); // the sidebar stays out
    for (const QString &line : fake.clipboard.contents.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.size(), 80) << line.toStdString();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "The article is copied to the Windows Clipboard");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::Ok);
}

struct PlacementCase
{
    int width, height;
    bool maximised;
};

class NewsStoryWindowPlacementTest : public NewsStoryWindowTest,
                                     public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(NewsStoryWindowPlacementTest, PlacedByTheScreenNotScaled)
{
    fake.screen.size = QSize(GetParam().width, GetParam().height);
    state.screenWidth = GetParam().width;
    state.screenHeight = GetParam().height;
    NewsStoryWindow story(main, fake.platform, scriptedDraws(firstChoices));
    EXPECT_EQ(story.isMaximized() || story.windowState().testFlag(Qt::WindowMaximized), GetParam().maximised);
    if (!GetParam().maximised) {
        EXPECT_EQ(story.pos(), QPoint(67, 67)); // 1000 twips at 15 twips a pixel
    }
    // The page keeps its design size: paragraph 1 is 5655 by 3255 twips.
    EXPECT_EQ(control<QLabel>(story, "Label1")->geometry(), QRect(32, 64, 377, 217));
}

// Either a width of 640 or a height of 480 is enough to maximise; the two middle cases try them
// one at a time.
INSTANTIATE_TEST_SUITE_P(Screens, NewsStoryWindowPlacementTest,
                         ::testing::ValuesIn(std::vector<PlacementCase>{
                             {1024, 768, false},
                             {640, 768, true},
                             {1024, 480, true},
                             {640, 480, true},
                         }),
                         [](const auto &test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

TEST_F(NewsStoryWindowTest, StoryCommandShortensTheOwnerForTheHeadline)
{
    // Seventeen characters and three trailing spaces: the headline takes the first ten, JO
    // ABCDEFG, while the paragraph and the kept copy hold the full name without the spaces.
    state.document.setOwnerName("Jo Abcdefghijklmn   ");
    QString headline, paragraph;
    bool wasModal = false;
    // Queued first, because storyCommand() returns only after the window is closed; menuexit at
    // the end closes it.
    QTimer::singleShot(0, [&] {
        auto *story = qobject_cast<NewsStoryWindow *>(QApplication::activeModalWidget());
        ASSERT_NE(story, nullptr);
        wasModal = story->isModal();
        headline = control<QLabel>(*story, "Label8")->text();
        paragraph = control<QLabel>(*story, "Label1")->text();
        control<QAction>(*story, "menuexit")->trigger();
    });
    // Owned by the caller and passed by reference, so that the window can outlive the command that
    // opened it.
    std::unique_ptr<NewsStoryWindow> kept;
    NewsStoryWindow::storyCommand(main, fake.platform, kept);
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(headline.startsWith("    JO ABCDEFG'S \"TALLOWBY\"")) << headline.toStdString();
    EXPECT_TRUE(paragraph.startsWith("    Jo Abcdefghijklmn's  new project"));
    EXPECT_EQ(state.bylineCopy, "Jo Abcdefghijklmn");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The screens on which a new story window opens at its place, or maximised.
class NewsStoryReopeningTest : public NewsStoryWindowTest, public ::testing::WithParamInterface<PlacementCase>
{
protected:
    // Window, News Story, with what is done in the window while it is open; then it is closed.
    void openStory(const std::function<void(NewsStoryWindow &)> &whileOpen)
    {
        // Tells whether the timer found the story; without it the checks in whileOpen could be
        // skipped unnoticed.
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto *story = qobject_cast<NewsStoryWindow *>(QApplication::activeModalWidget());
            if (!story)
                return;
            opened = true;
            // An ASSERT that fails in whileOpen leaves only that function, so reject() still runs
            // and the menu command returns.
            whileOpen(*story);
            story->reject();
        });
        control<QAction>(main, "menunews")->trigger();
        ASSERT_TRUE(opened);
    }
};

TEST_P(NewsStoryReopeningTest, OpensAsANewWindowWhateverTheLastOpeningLeft)
{
    fake.screen.size = QSize(GetParam().width, GetParam().height);
    state.screenWidth = GetParam().width;
    state.screenHeight = GetParam().height;
    setRating(85);
    const NewsStoryWindow *first = nullptr;
    QRect newGeometry;
    const QWidget *newFocus = nullptr;
    openStory([&](NewsStoryWindow &story) {
        // Compared by address later: the second opening reuses this window, so what the user
        // changed in it has to be undone rather than start out new.
        first = &story;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&story));
        newGeometry = story.frameGeometry();
        newFocus = story.focusWidget();
        EXPECT_EQ(AccessibleNames::pictureName(control<QLabel>(story, "Picture3")), "Story picture");
        // The user restores or maximises it, and moves it, as the window manager would tell it,
        // and leaves the keyboard on its menu bar.
        QWindow &platformWindow = *story.windowHandle();
        // The opposite of how the window opened: on 1024 by 768 it opens normal and is maximised,
        // on 640 by 480 it opens maximised and is restored.
        const Qt::WindowState changed = GetParam().maximised ? Qt::WindowNoState : Qt::WindowMaximized;
        platformWindow.setWindowStates(changed);
        // The new state reaches the widget as an event, so it is awaited before the window is
        // moved.
        ASSERT_TRUE(QTest::qWaitFor([&story, changed] { return story.windowState() == changed; }));
        platformWindow.setFramePosition(QPoint(300, 200));
        QTest::keyClick(&story, Qt::Key_F10);
        EXPECT_TRUE(control<QMenuBar>(story, "menubar")->hasFocus());
    });
    const std::int16_t firstOpening = state.newsValues[0];

    // From 85 to 60 the picture changes from the grey building to the falling chart, so anything
    // left of the first in Picture3 would show.
    setRating(60);
    state.document.setOwnerName("Ann Other");
    openStory([&](NewsStoryWindow &story) {
        EXPECT_EQ(&story, first);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&story));
        EXPECT_EQ(story.windowState().testFlag(Qt::WindowMaximized), GetParam().maximised);
        EXPECT_EQ(story.frameGeometry(), newGeometry);
        EXPECT_EQ(story.focusWidget(), newFocus);
        // Composed anew from the values of now, with only the picture it shows named.
        EXPECT_TRUE(control<QLabel>(story, "Label8")->text().startsWith("    ANN OTHER'S"));
        EXPECT_TRUE(control<QLabel>(story, "Label8")->text().endsWith("IS A BOMB"));
        EXPECT_EQ(control<QLabel>(story, "Label4")->text(), QString(60, ' ') + "Profits");
        EXPECT_EQ(AccessibleNames::pictureName(control<QLabel>(story, "Picture2")), "Story picture");
        EXPECT_EQ(AccessibleNames::pictureName(control<QLabel>(story, "Picture3")), "");
        EXPECT_TRUE(control<QLabel>(story, "Picture3")->pixmap().isNull());
    });
    // No draws are scripted here; the check holds for any, because a first choice equal to the
    // last one is drawn again.
    EXPECT_NE(state.newsValues[0], firstOpening);
}

INSTANTIATE_TEST_SUITE_P(Screens, NewsStoryReopeningTest,
                         ::testing::ValuesIn(std::vector<PlacementCase>{
                             {1024, 768, false},
                             {640, 480, true},
                         }),
                         [](const auto &test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

TEST_F(NewsStoryWindowTest, NextStoryAvoidsThePreviousChoices)
{
    // The first two draws each pick one of four choices: 0.1 times 4 is 0.4 and gives 0, and 0.6
    // times 4 is 2.4 and gives 2.
    NewsStoryWindow first(main, fake.platform, scriptedDraws({0.1, 0.6, 0}));
    EXPECT_EQ(state.newsValues, (std::array<std::int16_t, 3>{0, 2, 6}));
    // The repeated 0 and 2 are drawn again.
    NewsStoryWindow second(main, fake.platform, scriptedDraws({0.2, 0.3, 0.7, 0.9, 0}));
    EXPECT_EQ(state.newsValues, (std::array<std::int16_t, 3>{1, 3, 6}));
    EXPECT_TRUE(control<QLabel>(second, "Label1")
                    ->text()
                    .contains("It came as no surprise that The Project VP pulled another rabbit"));
}

// On a screen of twice the density the pictures have twice the pixels, in the same place.
TEST(StoryPicturesTest, AreDrawnAtThePixelRatioAskedFor)
{
    const QSize box(121, 153);
    for (const QPixmap &picture :
         {StoryPictures::colourfulBuilding(box, 2), StoryPictures::greyBuilding(box, 2),
          StoryPictures::fallingChart(box, 2)}) {
        EXPECT_EQ(picture.devicePixelRatio(), 2.0);
        // A box of 121 by 153 at ratio 2 holds 242 by 306 pixels, which divided by the ratio is
        // the box again.
        EXPECT_EQ(picture.size(), box * 2);
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), box);
    }
    // More than a blown-up copy: the doubled picture holds detail between the plain one's pixels.
    const QImage sharp = StoryPictures::colourfulBuilding(box, 2).toImage();
    const QImage blown = StoryPictures::colourfulBuilding(box, 1).toImage().scaled(box * 2);
    // QImage compares formats too, so both are brought to one format; otherwise a difference in
    // format alone could pass.
    EXPECT_NE(sharp.convertToFormat(QImage::Format_RGB32), blown.convertToFormat(QImage::Format_RGB32));
}

// Each picture is drawn once a run for its size and density: every later story shares it.
TEST(StoryPicturesTest, EachIsDrawnOnceForItsSizeAndDensity)
{
    using Picture = QPixmap (*)(const QSize &, qreal);
    const std::vector<Picture> pictures = {StoryPictures::colourfulBuilding, StoryPictures::greyBuilding,
                                           StoryPictures::fallingChart};
    const QSize box(121, 153);
    for (const Picture picture : pictures) {
        // Equal cache keys mean shared pixmap data; a second drawing would get a new key even with
        // the same pixels.
        EXPECT_EQ(picture(box, 1).cacheKey(), picture(box, 1).cacheKey());
        EXPECT_NE(picture(box, 1).cacheKey(), picture(box, 2).cacheKey());
        EXPECT_NE(picture(box, 1).cacheKey(), picture(QSize(60, 80), 1).cacheKey());
    }
    // Each picture is its own, at every size.
    for (const QSize &size : {box, QSize(60, 80)}) {
        EXPECT_NE(pictures[0](size, 1).toImage(), pictures[1](size, 1).toImage());
        EXPECT_NE(pictures[1](size, 1).toImage(), pictures[2](size, 1).toImage());
        EXPECT_NE(pictures[0](size, 1).toImage(), pictures[2](size, 1).toImage());
    }
}

} // namespace
