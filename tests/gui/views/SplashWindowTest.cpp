#include "gui/views/SplashWindow.h"
#include "core/scaling/WindowScaling.h"
#include "fakes/Controls.h"

#include <QLabel>
#include <QTimer>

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

} // namespace
