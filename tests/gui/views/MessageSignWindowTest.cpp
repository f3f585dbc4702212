/*
 * Takes the message window from typing two phrases to the timed display that alternates them. A
 * test opens the window with a scripted list of random draws, confirms a first and a second
 * phrase, and then fires the timer by hand, so neither chance nor waiting plays a part. Results
 * are read from the labels, from their palettes and from state.messageText, which the window
 * shares with the rest of the program.
 */
#include "gui/views/MessageSignWindow.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/ScriptedDraws.h"
#include "gui/document/ProgramState.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor blue(0, 0, 255);

// Background colours are read from the palette's Window role, which spares the tests from
// comparing painted pixels.
QColor ground(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

class MessageSignWindowTest : public ::testing::Test
{
protected:
    // May be called again within a test: the new window is built first and then replaces the old
    // one. Tests that do not tick can leave the draws empty.
    void open(const std::vector<double> &draws = {})
    {
        sign = std::make_unique<MessageSignWindow>(state, fake.platform, nullptr, scriptedDraws(draws));
        sign->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sign.get()));
    }

    // Typed key by key; QTest's own typing knows only ASCII.
    void type(const QString &text)
    {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, control<EightBitLineEdit>(*sign, "Text1"), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
    }

    void confirm(const QString &phrase)
    {
        type(phrase);
        QTest::mouseClick(control<QPushButton>(*sign, "Command1"), Qt::LeftButton);
    }

    // Emits the timer's signal by name, which runs the connected code before returning. A test so
    // steps through the display without waiting 1500 ms a time.
    void tick() { ASSERT_TRUE(QMetaObject::invokeMethod(control<QTimer>(*sign, "Timer1"), "timeout")); }

    QWidget *client() const { return sign->findChild<QWidget *>(QStringLiteral("client")); }

    ProgramState state;
    FakePlatform fake;
    // Declared last and so destroyed first, while the state and the platform it was given still
    // exist.
    std::unique_ptr<MessageSignWindow> sign;
};

TEST_F(MessageSignWindowTest, OpensMaximisedOnBlueAskingForTheFirstPhrase)
{
    open();
    EXPECT_TRUE(sign->isMaximized());
    EXPECT_EQ(sign->windowTitle(), "Message");
    EXPECT_EQ(ground(client()), blue);
    EXPECT_EQ(control<QLabel>(*sign, "Label3")->text(), "Enter first short text");
    EXPECT_EQ(control<QPushButton>(*sign, "Command1")->text(), "O&k");
    EXPECT_TRUE(control<QPushButton>(*sign, "Command1")->isDefault());
    EXPECT_TRUE(control<EightBitLineEdit>(*sign, "Text1")->hasFocus());
    for (QLabel *hidden : {control<QLabel>(*sign, "Label1"), control<QLabel>(*sign, "Label2"),
                           control<QLabel>(*sign, "Label4")})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // The timer rests until both phrases are in.
    EXPECT_FALSE(control<QTimer>(*sign, "Timer1")->isActive());
    // Of 45 characters typed the box keeps the first 40.
    type(QString(45, u'x'));
    EXPECT_EQ(control<EightBitLineEdit>(*sign, "Text1")->text(), QString(40, u'x'));
}

TEST_F(MessageSignWindowTest, EmptyFirstPhraseClosesAndKeepsTheMessageText)
{
    // Spaces alone count as no phrase, just like an empty box. In both cases the window closes and
    // the earlier text survives.
    for (const QString &entry : {QString(), QStringLiteral("   ")}) {
        state.messageText = "earlier, words";
        open();
        confirm(entry);
        EXPECT_FALSE(sign->isVisible()) << entry.size();
        EXPECT_EQ(state.messageText, "earlier, words");
    }
}

TEST_F(MessageSignWindowTest, OnePhraseShowsTheSameCapitalsOnBothLines)
{
    state.messageText = "old, sign";
    open();
    confirm(QStringLiteral("déjà vu"));
    EXPECT_EQ(control<QLabel>(*sign, "Label1")->text(), "DÉJÀ VU");
    EXPECT_EQ(control<QLabel>(*sign, "Label3")->text(), "enter SECOND short phrase");
    EXPECT_TRUE(control<EightBitLineEdit>(*sign, "Text1")->text().isEmpty());
    EXPECT_TRUE(control<EightBitLineEdit>(*sign, "Text1")->hasFocus());
    // The state holds one byte a character in the case typed, \xe9 for é and \xe0 for à, while the
    // label shows Unicode capitals.
    EXPECT_EQ(state.messageText, "d\xe9j\xe0 vu");

    // Return in the empty box works through the default button. An empty second phrase repeats the
    // first on the lower line but is not joined to the message text, which stays as it was.
    QTest::keyClick(control<EightBitLineEdit>(*sign, "Text1"), Qt::Key_Return);
    EXPECT_EQ(control<QLabel>(*sign, "Label2")->text(), "DÉJÀ VU");
    EXPECT_EQ(state.messageText, "d\xe9j\xe0 vu");
    for (QWidget *gone : std::initializer_list<QWidget *>{control<EightBitLineEdit>(*sign, "Text1"),
                                                          control<QLabel>(*sign, "Label3"),
                                                          control<QPushButton>(*sign, "Command1")})
        EXPECT_FALSE(gone->isVisible()) << gone->objectName().toStdString();
    EXPECT_TRUE(control<QTimer>(*sign, "Timer1")->isActive());
    // The interval in milliseconds, started only by the second confirmation.
    EXPECT_EQ(control<QTimer>(*sign, "Timer1")->interval(), 1500);
}

TEST_F(MessageSignWindowTest, TwoPhrasesJoinInTheMessageText)
{
    open();
    confirm(QStringLiteral("Think big"));
    confirm(QStringLiteral("start small"));
    EXPECT_EQ(control<QLabel>(*sign, "Label1")->text(), "THINK BIG");
    EXPECT_EQ(control<QLabel>(*sign, "Label2")->text(), "START SMALL");
    // The two phrases are joined by a comma and a space, in the case they were typed and not in
    // the labels' capitals.
    EXPECT_EQ(state.messageText, "Think big, start small");
}

TEST_F(MessageSignWindowTest, TicksAlternateTheLinesOnTheirDrawnColours)
{
    // Tick 1 changes colours (ground 6, first line 4); tick 2 keeps them; tick 3 changes again.
    open({0.5, 0.4, 0.8, 0.1, 0.9, 0.0, 0.999});
    confirm(QStringLiteral("one"));
    confirm(QStringLiteral("two"));
    // Entering the phrases shows neither line; the first tick does.
    EXPECT_FALSE(control<QLabel>(*sign, "Label1")->isVisible());
    EXPECT_FALSE(control<QLabel>(*sign, "Label2")->isVisible());

    tick();
    EXPECT_TRUE(control<QLabel>(*sign, "Label1")->isVisible());
    EXPECT_FALSE(control<QLabel>(*sign, "Label2")->isVisible());
    EXPECT_TRUE(control<QLabel>(*sign, "Label4")->isVisible());
    // Colour number 6 comes out as (128, 128, 0), and number 4, on the first line, as (128, 0, 0).
    // Label4 is shown along with the line and shares its colour.
    EXPECT_EQ(ground(client()), QColor(128, 128, 0));
    EXPECT_EQ(ground(control<QLabel>(*sign, "Label1")), QColor(128, 0, 0));
    EXPECT_EQ(ground(control<QLabel>(*sign, "Label4")), QColor(128, 0, 0));

    // The lines change places while the colours stay: Label2 now has the (128, 0, 0) that Label1
    // had.
    tick();
    EXPECT_FALSE(control<QLabel>(*sign, "Label1")->isVisible());
    EXPECT_TRUE(control<QLabel>(*sign, "Label2")->isVisible());
    EXPECT_EQ(ground(client()), QColor(128, 128, 0));
    EXPECT_EQ(ground(control<QLabel>(*sign, "Label2")), QColor(128, 0, 0));
    EXPECT_EQ(ground(control<QLabel>(*sign, "Label4")), QColor(128, 0, 0));

    tick();
    EXPECT_TRUE(control<QLabel>(*sign, "Label1")->isVisible());
    EXPECT_FALSE(control<QLabel>(*sign, "Label2")->isVisible());
    // The third tick brings Label1 back and changes both colours, so the line and Label4 must turn
    // together, away from the old (128, 0, 0).
    EXPECT_EQ(ground(client()), QColor(0, 0, 0));
    EXPECT_EQ(ground(control<QLabel>(*sign, "Label1")), QColor(128, 0, 128));
    EXPECT_EQ(ground(control<QLabel>(*sign, "Label4")), QColor(128, 0, 128));
    EXPECT_EQ(control<QLabel>(*sign, "Label1")->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST_F(MessageSignWindowTest, ExitClosesTheSign)
{
    open();
    control<QAction>(*sign, "menuexit")->trigger();
    EXPECT_FALSE(sign->isVisible());
}

} // namespace
