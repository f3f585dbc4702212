#include "gui/widgets/AccessKeyButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A click by the mouse paints the button with the window's next frame, as a click by its key
// does, rather than painting and showing its pressed and its released look at once, each a frame
// of its own before the window shows what the click did.
namespace {

// Counts the button's paints, noting whether it was drawn pressed.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QAbstractButton &button) : m_button(button) { button.installEventFilter(this); }

    int paints = 0;
    bool paintedDown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_button && event->type() == QEvent::Paint) {
            ++paints;
            paintedDown = m_button.isDown();
        }
        return false;
    }

private:
    QAbstractButton &m_button;
};

class AccessKeyButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        button->setGeometry(10, 10, 80, 30);
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Painted once shown; from here on only what the mouse does paints it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return watch.paints > 0; }));
        watch.paints = 0;
    }

    QWidget window;
    AccessKeyButton *button = new AccessKeyButton(&window);
    PaintWatch watch{*button};
};

TEST_F(AccessKeyButtonTest, AClickIsPaintedWithTheNextFrame)
{
    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watch.paints, 0) << "painted before the window's next frame";
    ASSERT_TRUE(QTest::qWaitFor([this] { return watch.paints > 0; }));
    EXPECT_FALSE(watch.paintedDown);
    EXPECT_TRUE(button->updatesEnabled());
}

TEST_F(AccessKeyButtonTest, AButtonHeldDownIsPaintedPressed)
{
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return watch.paints > 0; }));
    EXPECT_TRUE(watch.paintedDown);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !watch.paintedDown; }));
}

// What the click does may run a loop of its own (a window opened modally): the button is painted
// released in it, not left pressed until that loop ends.
TEST_F(AccessKeyButtonTest, WhatTheClickDoesPaintsTheButtonReleased)
{
    bool paintedReleased = false;
    QObject::connect(button, &QAbstractButton::clicked, [this, &paintedReleased] {
        paintedReleased = QTest::qWaitFor([this] { return watch.paints > 0 && !watch.paintedDown; });
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(paintedReleased);
}

// A click that closes its window may delete the button while Qt is still handling the release.
TEST_F(AccessKeyButtonTest, AClickMayDeleteItsButton)
{
    QObject::connect(button, &QAbstractButton::clicked, [this] {
        delete button;
        button = nullptr;
    });
    QTest::mousePress(button, Qt::LeftButton);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
    EXPECT_EQ(button, nullptr);
}

} // namespace
