#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/QtDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Every window's access keys act before their key event returns, with no event processed after
// it: Qt's own way clicks 100 ms later, which a keyboard user waits for.
namespace {

// The shown button of the window with that caption.
QAbstractButton *button(QWidget &window, const QString &caption)
{
    for (QAbstractButton *found : window.findChildren<QAbstractButton *>())
        if (found->text() == caption && found->isVisible())
            return found;
    ADD_FAILURE() << "no button " << caption.toStdString() << " in " << window.objectName().toStdString();
    return nullptr;
}

// Runs the step inside the next modal window that opens, from that window's own loop, and closes
// that window after it if the step left it open.
void insideNextWindow(const std::function<void(QWidget &)> &step, const std::function<void()> &open)
{
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&step] {
        QWidget *window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr) << "no modal window opened";
        // A window's access keys work once it has the keyboard, as a user's would. (A transient
        // window counts as active for Qt's own wait while its parent is.)
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        step(*window);
        if (window->isVisible())
            window->close();
    });
    timer.start(0);
    open();
}

// Whether a modal window opened while the key was still being pressed: a zero-time timer, set
// before the key, looks from inside that window's loop.
bool opensWhilePressing(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    bool pressing = true;
    bool opened = false;
    insideNextWindow([&pressing, &opened](QWidget &) { opened = pressing; },
                     [&] {
                         QTest::keyClick(&window, key, modifiers);
                         pressing = false;
                     });
    return opened;
}

struct KeyCase
{
    std::string name;
    const char *menuItem; // the main window's item that opens the window; none for itself
    const char *inner;    // a caption in that window whose button opens the window tested
    QString caption;      // the button the key presses
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opensWindow;
};

void PrintTo(const KeyCase &keyCase, std::ostream *out)
{
    *out << keyCase.name;
}

class AccessKeyTest : public ::testing::TestWithParam<KeyCase>
{
protected:
    void SetUp() override
    {
        // Words for the word list to show.
        showSectionFileText(window, 1, "Seven plain words make enough");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void press(QWidget &shown)
    {
        const KeyCase &keyCase = GetParam();
        QAbstractButton *pressed = button(shown, keyCase.caption);
        ASSERT_NE(pressed, nullptr);
        if (keyCase.opensWindow) {
            EXPECT_TRUE(opensWhilePressing(shown, keyCase.key, keyCase.modifiers));
            return;
        }
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);
        QTest::keyClick(&shown, keyCase.key, keyCase.modifiers);
        EXPECT_EQ(clicks.count(), 1) << "the click was not done before the key returned";
    }

    // Inside the window the inner menu item opens, if the case has one.
    void pressInside(QWidget &outer)
    {
        const KeyCase &keyCase = GetParam();
        if (!keyCase.inner) {
            press(outer);
            return;
        }
        auto *item = outer.findChild<QAction *>(QString::fromLatin1(keyCase.inner));
        ASSERT_NE(item, nullptr);
        insideNextWindow([this](QWidget &inner) { press(inner); }, [item] { item->trigger(); });
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

TEST_P(AccessKeyTest, ActsBeforeTheKeyReturns)
{
    const KeyCase &keyCase = GetParam();
    if (!keyCase.menuItem) {
        press(window);
        return;
    }
    auto *item = window.findChild<QAction *>(QString::fromLatin1(keyCase.menuItem));
    ASSERT_NE(item, nullptr);
    insideNextWindow([this](QWidget &shown) { pressInside(shown); }, [item] { item->trigger(); });
}

const Qt::KeyboardModifiers alt = Qt::AltModifier;
const Qt::KeyboardModifiers none = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    WindowKeys, AccessKeyTest,
    ::testing::ValuesIn(std::vector<KeyCase>{
        {"MainWindowSectionView", nullptr, nullptr, "&Plus", Qt::Key_P, alt, false},
        {"MainWindowItemListEditor", nullptr, nullptr, "Pe&ople", Qt::Key_O, alt, true},
        {"ItemListEditorNew", "menutodo", nullptr, "&New", Qt::Key_N, alt, false},
        {"ListTitleCancel", "menutodo", "menureplace", "&Cancel", Qt::Key_C, alt, false},
        {"WordListScan", "menuwordlist", nullptr, "&Scan", Qt::Key_S, alt, false},
        {"ButtonNamesOk", "menubutton", nullptr, "O&k", Qt::Key_K, alt, false},
        {"HistoryOk", "menuhistory", nullptr, "O&k", Qt::Key_K, alt, false},
        {"HistoryEnterOnDefault", "menuhistory", nullptr, "O&k", Qt::Key_Return, none, false},
        {"OwnerNameOk", "menuyourname", nullptr, "O&k", Qt::Key_K, alt, false},
        {"ReviewOk", "menureview", nullptr, "O&k", Qt::Key_K, alt, false},
        {"MessageSignOk", "menumessage", nullptr, "O&k", Qt::Key_K, alt, false},
    }),
    [](const ::testing::TestParamInfo<KeyCase> &testCase) { return testCase.param.name; });

struct BoxKeyCase
{
    std::string name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    MessageAnswer expected;
};

void PrintTo(const BoxKeyCase &keyCase, std::ostream *out)
{
    *out << keyCase.name;
}

class MessageBoxKeyTest : public ::testing::TestWithParam<BoxKeyCase>
{
};

// The box's button is clicked before the key returns, so the box has its answer then.
TEST_P(MessageBoxKeyTest, AnswersBeforeTheKeyReturns)
{
    const BoxKeyCase &keyCase = GetParam();
    MessageAnswer answer = MessageAnswer::NoButton;
    insideNextWindow(
        [&keyCase](QWidget &box) {
            auto *messageBox = qobject_cast<QMessageBox *>(&box);
            ASSERT_NE(messageBox, nullptr);
            QTest::keyClick(&box, keyCase.key, keyCase.modifiers);
            EXPECT_NE(messageBox->clickedButton(), nullptr) << "no answer when the key returned";
        },
        [&answer] {
            answer = QtDialogs().message(QStringLiteral("Go on?"), MessageIcon::Question,
                                         MessageButtons::YesNoCancel);
        });
    EXPECT_EQ(answer, keyCase.expected);
}

INSTANTIATE_TEST_SUITE_P(BoxKeys, MessageBoxKeyTest,
                         ::testing::ValuesIn(std::vector<BoxKeyCase>{
                             {"AltY", Qt::Key_Y, alt, MessageAnswer::Yes},
                             {"N", Qt::Key_N, none, MessageAnswer::No},
                             {"EnterOnDefault", Qt::Key_Return, none, MessageAnswer::Yes},
                             {"Esc", Qt::Key_Escape, none, MessageAnswer::NoButton},
                         }),
                         [](const ::testing::TestParamInfo<BoxKeyCase> &testCase) {
                             return testCase.param.name;
                         });

} // namespace
