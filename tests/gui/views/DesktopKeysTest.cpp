/*
 * Sends synthetic key presses to the main window, the help, graph and story windows and the
 * blackboard, and checks what F1, Esc, F10 and plain typing do there. The fixture gives each test
 * a shown and active main window over a fake platform, and closes stray windows afterwards.
 * Windows opened by a menu command are found again by object name, then activated before keys are
 * sent to them. The news story blocks inside its command, so that test queues its key press first.
 */
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/BlackboardWindow.h"
#include "gui/views/DrawingBoard.h"
#include "gui/views/NewsStoryWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Skips hidden windows, so one that is closed but not yet deleted counts as gone; the Esc test for
// help relies on the null result.
QWidget *shownWindow(const char *designName)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(designName) && window->isVisible())
            return window;
    return nullptr;
}

void waitActive(QWidget *window)
{
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

class DesktopKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    void TearDown() override
    {
        for (QWidget *other : QApplication::topLevelWidgets())
            if (other != &main && other->isVisible() && !other->parentWidget())
                other->close();
    }

    ProgramState state;
    FakePlatform fake;
    // Declared after state and fake, which it is built on, so it is destroyed before them.
    MainWindow main{state, fake.platform};
};

TEST_F(DesktopKeysTest, F1OpensHelpFromTheMainWindowAndTheGraph)
{
    QTest::keyClick(&main, Qt::Key_F1);
    QWidget *help = shownWindow("helpform");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(control<QLabel>(*help, "Label1")->isVisibleTo(help));
    // Closed so that the second lookup can find only the help opened from the graph.
    help->close();

    control<QAction>(main, "menuprojs")->trigger();
    QWidget *graph = shownWindow("proj");
    ASSERT_NE(graph, nullptr);
    waitActive(graph);
    QTest::keyClick(graph, Qt::Key_F1);
    help = shownWindow("helpform");
    ASSERT_NE(help, nullptr);
    // The graph's own page.
    EXPECT_TRUE(control<QLabel>(*help, "Label4")->isVisibleTo(help));
}

TEST_F(DesktopKeysTest, EscClosesHelp)
{
    control<QAction>(main, "menuhelp")->trigger();
    QWidget *help = shownWindow("helpform");
    ASSERT_NE(help, nullptr);
    waitActive(help);
    // A real key press goes to the widget with focus, which may be a child of the window.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help, Qt::Key_Escape);
    EXPECT_EQ(shownWindow("helpform"), nullptr);
}

TEST_F(DesktopKeysTest, EscClosesTheNewsStory)
{
    // Opened as the Window menu opens it; Esc pressed once it is up, as a user does.
    bool pressed = false;
    // Queued before the command, because trigger() does not return until the story is closed; the
    // timer fires inside the story's own event loop.
    QTimer::singleShot(0, [&pressed] {
        QWidget *story = shownWindow("Form6");
        ASSERT_NE(story, nullptr);
        waitActive(story);
        pressed = true;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : story, Qt::Key_Escape);
        // Closed by a timer of its own if Esc left it open, so that the test ends either way.
        QTimer::singleShot(500, story, &QWidget::close);
    });
    QElapsedTimer clock;
    clock.start();
    control<QAction>(main, "menunews")->trigger();
    EXPECT_TRUE(pressed);
    // The fallback close comes 500 ms after the key press, and the clock started earlier, so a
    // shorter time means Esc did it.
    EXPECT_LT(clock.elapsed(), 500);
}

TEST_F(DesktopKeysTest, F10OpensTheFirstMenu)
{
    QTest::keyClick(&main, Qt::Key_F10);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "menufile");
    // An open popup takes the keyboard, so it goes before the story window is tried.
    menu->close();

    // A bar that holds no menu highlights its first item, for the arrow keys and Enter.
    NewsStoryWindow story(main, fake.platform, {}, &main);
    story.show();
    waitActive(&story);
    QTest::keyClick(&story, Qt::Key_F10);
    auto *bar = story.findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->objectName(), "menuexit");
    EXPECT_TRUE(bar->hasFocus());
}

// Keys that are not characters leave the board as it was.
TEST_F(DesktopKeysTest, TheBoardDrawsOnlyCharacters)
{
    BlackboardWindow board(state, fake.platform, &main);
    board.show();
    waitActive(&board);
    DrawingBoard *picture = control<DrawingBoard>(board, "Picture1");
    // Where typed text shows whole.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 100));
    // Taken after the click, so anything the click changes is in both images.
    const QImage before = picture->image();
    QSignalSpy typed(picture, &DrawingBoard::typed);
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Return, Qt::NoModifier},
          std::pair{Qt::Key_Enter, Qt::KeypadModifier}, std::pair{Qt::Key_B, Qt::ControlModifier}}) {
        QTest::keyClick(picture, key, modifiers);
        EXPECT_EQ(picture->image(), before) << QKeySequence(key | modifiers).toString().toStdString();
    }
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(typed.count(), 0);
    // An ordinary letter shows that the picture does receive keys, so the count of 0 above is not
    // for want of input.
    QTest::keyClicks(picture, QStringLiteral("a"));
    ASSERT_EQ(typed.count(), 1);
    EXPECT_EQ(typed.front().front().toString(), "a");
}

} // namespace
