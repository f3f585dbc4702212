/*
 * Shows the main window and waits until it is active.
 */
#include "session/SessionWindow.h"

#include <QTest>

#include <gtest/gtest.h>

SessionWindow::SessionWindow()
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "the main window did not become active";
}
