#include "gui/views/SplashWindow.h"
#include "core/scaling/WindowScaling.h"
#include "fakes/Controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(Splash, ClosesItselfByItsTimer)
{
    SplashWindow splash(WindowScaling(640, 480), 15);
    EXPECT_EQ(control<QLabel>(splash, "Label1")->text(), "TALLOWBY  1.2");
    EXPECT_EQ(control<QTimer>(splash, "Timer1")->interval(), 1400);
    // exec() returns only once the timer has closed the window.
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
}

// Counts the paintings of the splash itself.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// It shows nothing of where the keyboard is, so taking the keyboard repaints nothing: at start it
// takes it just after its first painting, and the repaint was a second painting of the whole splash.
TEST(Splash, TakingTheKeyboardRepaintsNothing)
{
    SplashWindow splash(WindowScaling(640, 480), 15);
    PaintCounter counter;
    splash.installEventFilter(&counter);
    splash.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&splash, &counter] { return QApplication::focusWidget() == &splash && counter.paints > 0; }));
    QCoreApplication::processEvents();
    counter.paints = 0;
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&splash, &focusIn);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
}

// A click on the splash or any key while it shows passes it at once, well before its timer.
struct PassingCase
{
    std::string name;
    std::function<void(SplashWindow &)> pass;
};

void PrintTo(const PassingCase &passing, std::ostream *out)
{
    *out << passing.name;
}

class SplashPassingTest : public ::testing::TestWithParam<PassingCase>
{
};

TEST_P(SplashPassingTest, EndsItAtOnce)
{
    SplashWindow splash(WindowScaling(640, 480), 15);
    splash.show();
    // The window manager gives it no focus: it takes the keyboard itself.
    ASSERT_TRUE(QTest::qWaitFor([&splash] { return QApplication::focusWidget() == &splash; }));
    ASSERT_TRUE(control<QTimer>(splash, "Timer1")->isActive());
    GetParam().pass(splash);
    EXPECT_FALSE(splash.isVisible()) << "the splash waits for its timer";
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

// The key goes where the keyboard is, as a user's key would.
void pressKey(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

INSTANTIATE_TEST_SUITE_P(
    SplashPass, SplashPassingTest,
    ::testing::ValuesIn(std::vector<PassingCase>{
        {"Click", [](SplashWindow &splash) { QTest::mouseClick(&splash, Qt::LeftButton); }},
        {"Space", [](SplashWindow &) { pressKey(Qt::Key_Space); }},
        {"Letter", [](SplashWindow &) { pressKey(Qt::Key_A); }},
        {"Escape", [](SplashWindow &) { pressKey(Qt::Key_Escape); }},
        {"Enter", [](SplashWindow &) { pressKey(Qt::Key_Return); }},
    }),
    [](const ::testing::TestParamInfo<PassingCase> &testCase) { return testCase.param.name; });

} // namespace
