#include "gui/widgets/FocusRing.h"
#include "fakes/Controls.h"
#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/app/Program.h"
#include "gui/dialogs/ButtonNamesDialog.h"
#include "gui/dialogs/HistoryDialog.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/BlackboardWindow.h"
#include "gui/views/MessageSignWindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class RingFixture
{
public:
    RingFixture()
    {
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    ~RingFixture()
    {
        for (QWidget *other : QApplication::topLevelWidgets())
            if (other != &main && other->isVisible() && !other->parentWidget())
                other->close();
    }

    QWidget *own(QWidget *window)
    {
        owned.reset(window);
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        return window;
    }

    QWidget *kept(const char *command, const char *designName)
    {
        control<QAction>(main, command)->trigger();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(designName) && window->isVisible()) {
                window->activateWindow();
                EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
                return window;
            }
        return nullptr;
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    EditorCommands commands{main, fake.platform};
    std::unique_ptr<QWidget> owned;
};

struct RingCase
{
    std::string name;
    // Opens the window, and returns the control to focus.
    std::function<QWidget *(RingFixture &)> open;
};

void PrintTo(const RingCase &ringCase, std::ostream *out)
{
    *out << ringCase.name;
}

constexpr int margin = 3;

// The window's pixels around the control, the control from (margin, margin).
QImage around(QWidget &control)
{
    QApplication::processEvents();
    const QRect place(control.mapTo(control.window(), QPoint(0, 0)), control.size());
    return control.window()->grab(place.adjusted(-margin, -margin, margin, margin)).toImage();
}

// What is wrong with the pixels that change with the focus: they should form a closed ring two
// pixels wide over the control's edge and the ground beside it, each at 3:1 against the same pixel
// without the focus, the outer one at 3:1 against the ground beside it (not against another
// control there, nor what lies beyond the control's ground); nothing outside changes. (The caret
// and the like inside the ring may change too.)
QStringList ringFaults(QWidget &control, const QImage &off, const QImage &on)
{
    if (on.size() != off.size())
        return {QStringLiteral("grabs of different sizes")};
    // Where the ground ends at the control's side, the ring keeps to what is shown.
    const QRect shown = control.parentWidget()->rect().translated(-control.pos() + QPoint(margin, margin));
    const QRect inside =
        QRect(QPoint(margin, margin), control.size()).adjusted(-1, -1, 1, 1) & on.rect() & shown;
    // The ground is what the control's own ground shows where no other control stands.
    QWidget &ground = *control.parentWidget();
    const QPoint groundOrigin = control.pos() - QPoint(margin, margin);
    const QRect window = control.window()->rect().translated(-control.mapTo(control.window(), QPoint(0, 0)) +
                                                             QPoint(margin, margin));
    const auto isGround = [&](const QPoint &pixel) {
        const QPoint there = pixel + groundOrigin;
        return window.contains(pixel) && ground.rect().contains(there) && !ground.childAt(there);
    };
    QStringList faults;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x) {
            const QPoint pixel(x, y);
            const QColor now = on.pixelColor(pixel), before = off.pixelColor(pixel);
            if (!inside.contains(pixel)) {
                if (now != before)
                    faults << QStringLiteral("changed outside at %1,%2").arg(x).arg(y);
                continue;
            }
            const int inset =
                std::min({x - inside.left(), inside.right() - x, y - inside.top(), inside.bottom() - y});
            if (inset > 1)
                continue;
            const double againstBefore = FocusRing::contrast(now, before);
            if (againstBefore < 3.0)
                faults << QStringLiteral("%1,%2 %3 on %4: %5")
                              .arg(x)
                              .arg(y)
                              .arg(now.name(), before.name())
                              .arg(againstBefore, 0, 'f', 2);
            if (inset != 0)
                continue;
            // The ground just outside, where the window shows it beside the ring.
            const QPoint outward(x == inside.left()    ? x - 1
                                 : x == inside.right() ? x + 1
                                                       : x,
                                 y == inside.top()      ? y - 1
                                 : y == inside.bottom() ? y + 1
                                                        : y);
            if (outward == pixel || !isGround(outward))
                continue;
            const double againstGround = FocusRing::contrast(now, off.pixelColor(outward));
            if (againstGround < 3.0)
                faults << QStringLiteral("%1,%2 %3 by ground %4: %5")
                              .arg(x)
                              .arg(y)
                              .arg(now.name(), off.pixelColor(outward).name())
                              .arg(againstGround, 0, 'f', 2);
        }
    return faults;
}

// No control has the focus, nor shows another control's ring.
void unfocus()
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
}

// As from the Tab key, which is when a style shows its own focus marks.
void focusByKeyboard(QWidget &control)
{
    control.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control.setFocus(Qt::TabFocusReason);
}

std::string described(const QStringList &faults)
{
    return QStringLiteral("%1 faults, first: %2")
        .arg(faults.size())
        .arg(faults.mid(0, 6).join("; "))
        .toStdString();
}

// The windows as the program paints them.
template <typename Base> class ProgramStyle : public Base
{
public:
    static void SetUpTestSuite() { Program::useStyle(); }
    static void TearDownTestSuite() { QApplication::setStyle(QStringLiteral("Fusion")); }
};

template <typename Base> class InProgramStyle : public ProgramStyle<Base>
{
protected:
    RingFixture fixture;
};

class FocusRingTest : public InProgramStyle<::testing::TestWithParam<RingCase>>
{
};

class FocusRingGround : public InProgramStyle<::testing::Test>
{
};

class FocusRingMenus : public ProgramStyle<::testing::Test>
{
};

// Counts the events its objects receive that it is told to count.
class EventCount : public QObject
{
public:
    explicit EventCount(std::function<bool(QObject *, QEvent *)> counted) : m_counted(std::move(counted)) {}

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_counted(watched, event))
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QObject *, QEvent *)> m_counted;
};

// The ring reads the window by rendering it, which tells every control in it the size it is still
// to be told: the menus lay their items out only as they pop up, and then in full.
TEST_F(FocusRingMenus, AMenuIsLaidOutAsItPopsUpNotAsTheWindowTakesTheFocus)
{
    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    EventCount resized([](QObject *, QEvent *event) { return event->type() == QEvent::Resize; });
    const QList<QMenu *> menus = main.findChildren<QMenu *>();
    ASSERT_FALSE(menus.isEmpty());
    for (QMenu *menu : menus)
        menu->installEventFilter(&resized);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QApplication::processEvents();
    auto *ring = main.findChild<FocusRing *>();
    ASSERT_TRUE(ring && ring->isVisible());
    EXPECT_EQ(resized.count, 0);

    auto *file = control<QMenu>(main, "menufile");
    file->popup(main.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    EXPECT_EQ(file->size(), file->sizeHint());
    for (QAction *item : file->actions()) {
        const QRect place = file->actionGeometry(item);
        EXPECT_TRUE(!place.isEmpty() && file->rect().contains(place)) << item->text().toStdString();
    }
    file->hide();
}

// Every control Qt shows in a shown window has it ask the display server where the pointer is,
// and wait for the answer behind the frames on their way. The ring is shown with its window and
// moves from control to control on its ground without being shown again.
TEST_F(FocusRingMenus, TheFocusComesAndMovesWithNoControlShownIntoTheShownWindow)
{
    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    // The controls shown into a window that is itself shown already.
    EventCount shown([](QObject *watched, QEvent *event) {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        const auto *control = static_cast<QWidget *>(watched);
        return !control->isWindow() && control->window()->testAttribute(Qt::WA_Mapped);
    });
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    qApp->installEventFilter(&shown);
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    for (int move = 0; move < 4; ++move) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    qApp->removeEventFilter(&shown);
    const QWidget *focused = QApplication::focusWidget();
    auto *ring = focused->parentWidget()->findChild<FocusRing *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(ring && ring->isVisible());
    EXPECT_EQ(ring->geometry(), focused->geometry().adjusted(-1, -1, 1, 1));
    EXPECT_EQ(shown.count, 0);
}

// The ground changes under a ring already shown: the ring is chosen again for it.
TEST_F(FocusRingGround, TheRingFollowsANewBackgroundColour)
{
    auto *button = control<QWidget>(fixture.main, "Command1");
    focusByKeyboard(*button);
    ASSERT_TRUE(button->hasFocus());
    around(*button);
    control<QAction>(fixture.main, "menucolor2", 0)->trigger();
    // The ground painted again, then the ring.
    QTest::qWait(100);
    const QImage on = around(*button);
    unfocus();
    const QImage off = around(*button);
    const QStringList faults = ringFaults(*button, off, on);
    EXPECT_TRUE(faults.isEmpty()) << described(faults);
}

TEST_P(FocusRingTest, TheFocusedControlShowsAClosedRingThatStandsOut)
{
    QWidget *control = GetParam().open(fixture);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    unfocus();
    const QImage off = around(*control);
    focusByKeyboard(*control);
    ASSERT_TRUE(control->hasFocus());
    const QImage on = around(*control);
    const QStringList faults = ringFaults(*control, off, on);
    EXPECT_TRUE(faults.isEmpty()) << described(faults);
}

// The nine background colours by their menu items, and the main window's controls that stand on it.
const std::pair<int, const char *> backgrounds[] = {{0, "Blue"},      {1, "Green"},   {2, "Cyan"},
                                                    {3, "Red"},       {4, "Magenta"}, {5, "Brown"},
                                                    {6, "LightGray"}, {7, "Gray"},    {14, "White"}};

std::vector<RingCase> ringCases()
{
    std::vector<RingCase> cases;
    for (const auto &[item, colour] : backgrounds) {
        const auto onGround = [item = item](RingFixture &test, int section, const char *name) {
            control<QAction>(test.main, "menucolor2", item)->trigger();
            if (section != 0)
                openSection(test.main, section);
            return control<QWidget>(test.main, name);
        };
        const std::pair<int, const char *> controls[] = {
            {0, "Command1"}, {0, "Command8"}, {0, "HScroll1"}, {0, "Command2"}, {1, "Text1"}, {1, "Text7"},
            {1, "HScroll2"}, {2, "Text2"},    {3, "Text3"},    {4, "Text4"},    {5, "Text5"}, {6, "Text6"},
        };
        for (const auto &[section, name] : controls)
            cases.push_back({std::string(colour) + "_" + name,
                             [onGround, section = section, name = name](RingFixture &test) {
                                 return onGround(test, section, name);
                             }});
    }
    const auto editor = [](int section, const char *name) {
        return [section, name](RingFixture &test) {
            ProjectRecord &record = test.state.document.record();
            record.itemname[section - 7][0] = "first";
            record.itemcount[section - 7] = 1;
            QWidget *window = test.own(
                new ItemListEditor(test.main, test.fake.platform, test.commands.forEditor(), section));
            return control<QWidget>(*window, name);
        };
    };
    for (const char *name : {"unsortedlist", "Text1", "Command1", "Command4", "HScroll1"}) {
        cases.push_back({std::string("People_") + name, editor(7, name)});
        cases.push_back({std::string("ToDo_") + name, editor(8, name)});
    }
    const auto inWindow = [](std::function<QWidget *(RingFixture &)> open, const char *name) {
        return [open, name](RingFixture &test) {
            QWidget *window = open(test);
            return window ? control<QWidget>(*window, name) : nullptr;
        };
    };
    const auto graph = [](RingFixture &test) {
        QWidget *window = test.kept("menuprojs", "proj");
        control<QAction>(*window, "menudesign")->trigger();
        return window;
    };
    cases.push_back({"Graph_Text2", inWindow(graph, "Text2")});
    cases.push_back({"Graph_Spin1", inWindow(graph, "Spin1(0)")});
    const auto board = [](RingFixture &test) {
        return test.own(new BlackboardWindow(test.state, test.fake.platform));
    };
    cases.push_back({"Blackboard_Picture1", inWindow(board, "Picture1")});
    cases.push_back({"Blackboard_Command1", inWindow(board, "Command1")});
    cases.push_back({"Blackboard_Picture3_0", inWindow(board, "Picture3(0)")});
    cases.push_back({"Blackboard_Picture3_7", inWindow(board, "Picture3(7)")});
    const auto sign = [](RingFixture &test) {
        return test.own(new MessageSignWindow(test.state, test.fake.platform));
    };
    cases.push_back({"Sign_Text1", inWindow(sign, "Text1")});
    cases.push_back({"Sign_Command1", inWindow(sign, "Command1")});
    const auto help = [](RingFixture &test) { return test.kept("menuhelp", "helpform"); };
    cases.push_back({"Help_Command1", inWindow(help, "Command1")});
    const auto names = [](RingFixture &test) {
        return test.own(new ButtonNamesDialog(test.main, test.fake.platform));
    };
    cases.push_back({"ChangeButton_List1", inWindow(names, "List1")});
    cases.push_back({"ChangeButton_Text1", inWindow(names, "Text1")});
    cases.push_back({"ChangeButton_Command1", inWindow(names, "Command1")});
    // A window Qt builds, not the program: the ring comes to it with the program's style.
    const auto question = [](RingFixture &test) {
        return test.own(new QMessageBox(QMessageBox::Question, QStringLiteral("TALLOW"),
                                        QStringLiteral("Save?"), QMessageBox::Yes | QMessageBox::No));
    };
    cases.push_back({"MessageBox_Yes", [question](RingFixture &test) {
                         return static_cast<QWidget *>(
                             qobject_cast<QMessageBox *>(question(test))->button(QMessageBox::Yes));
                     }});
    cases.push_back({"MessageBox_No", [question](RingFixture &test) {
                         return static_cast<QWidget *>(
                             qobject_cast<QMessageBox *>(question(test))->button(QMessageBox::No));
                     }});
    cases.push_back({"InputBox_Text", [](RingFixture &test) {
                         return static_cast<QWidget *>(test.own(new QInputDialog)->findChild<QLineEdit *>());
                     }});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, FocusRingTest, ::testing::ValuesIn(ringCases()),
                         [](const ::testing::TestParamInfo<RingCase> &ring) { return ring.param.name; });

} // namespace
