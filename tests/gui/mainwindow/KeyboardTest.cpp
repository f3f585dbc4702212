/*
 * Sends key events to the main window, the item list editor and the projection graph, and checks
 * where the focus lands, what text arrives and what the record holds afterwards. The tests share a
 * fixture that shows an active window over its own state and a fake platform, because a control
 * has the keyboard focus only while its window is active. Tab order is read by walking the focus
 * round from a chosen control, so a test sets the focus first and the starting control is missing
 * from the result. View switches run from a table whose expected focus changes are compared in
 * order.
 */
#include "fakes/Controls.h"
#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The design names Tab reaches from the focused control, once round, in order.
QStringList tabChain(Qt::Key key = Qt::Key_Tab)
{
    // Each press goes to whatever has the focus at that moment, so some control must hold it
    // before the call. If the starting control swallows the key, the focus stays put and the list
    // is empty.
    QStringList names;
    QWidget *const start = QApplication::focusWidget();
    // The bound stops a walk that never gets back to its start, for example one caught in a ring
    // that leaves the start out; such a list holds names more than once.
    for (int step = 0; step < 100; ++step) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        names << now->objectName();
    }
    return names;
}

// A key that types the text, as a keyboard layout with such a character would send it.
void typeKey(QWidget *control, const QString &text)
{
    // The text travels apart from the key code, so characters beyond Latin-1 can be sent too. The
    // event goes straight to the control, whether or not it has the focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(control, &press);
}

class KeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Members are built in this order and destroyed in reverse: the window is built on the state
    // and the platform, and the commands on the window, so each must come after what it uses.
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
    EditorCommands commands{window, fake.platform};
};

// A view switch gives the focus straight to the control the new view starts on: none of the
// controls it hides takes it on the way (each would get the focus ring and be announced).
struct ViewSwitchCase
{
    std::string name;
    std::function<void(MainWindow &)> before;
    std::function<void(MainWindow &)> switchView;
    QStringList focused; // every control that takes the focus during the switch, in turn
};

void PrintTo(const ViewSwitchCase &switchCase, std::ostream *out)
{
    *out << switchCase.name;
}

// Takes the key from the caption's ampersand, so the caption must have one: "&Idea" gives Alt+I.
// It has to be read just before the press, since Command1 reads "&Idea" in the main view and
// "RE&TURN", which gives Alt+T, in a text view.
void altKey(MainWindow &window, const QString &caption)
{
    const QKeyCombination key = QKeySequence::mnemonic(caption)[0];
    QTest::keyClick(&window, key.key(), key.keyboardModifiers());
}

// A click focuses the button before it acts, so the click on section 4 lists Command4 and then
// Text4, while the button's key leads to Text4 alone. Returning by click lists Command1 once,
// since the button already has the focus when the main view comes back and focusChanged reports
// changes only. Section 1 starts on the title box Text7, as the title is still the default.
const std::vector<ViewSwitchCase> viewSwitchCases = {
    {"SectionByClick",
     [](MainWindow &) {},
     [](MainWindow &window) { QTest::mouseClick(sectionButton(window, 4), Qt::LeftButton); },
     {"Command4", "Text4"}},
    {"SectionByItsKeyOnItsButton",
     [](MainWindow &window) { sectionButton(window, 4)->setFocus(); },
     [](MainWindow &window) { altKey(window, sectionButton(window, 4)->text()); },
     {"Text4"}},
    {"SectionByItsKeyOnAnotherButton",
     [](MainWindow &window) { sectionButton(window, 2)->setFocus(); },
     [](MainWindow &window) { altKey(window, sectionButton(window, 5)->text()); },
     {"Text5"}},
    {"IdeaByItsKeyOnASectionButton",
     [](MainWindow &window) { sectionButton(window, 3)->setFocus(); },
     [](MainWindow &window) { altKey(window, sectionButton(window, 1)->text()); },
     {"Text7"}},
    {"ReturnByClick",
     [](MainWindow &window) { openSection(window, 4); },
     [](MainWindow &window) { QTest::mouseClick(sectionButton(window, 1), Qt::LeftButton); },
     {"Command1"}},
    {"ReturnByItsKey",
     [](MainWindow &window) { openSection(window, 4); },
     [](MainWindow &window) { altKey(window, sectionButton(window, 1)->text()); },
     {"Command1"}},
};

class ViewSwitchFocusTest : public KeyboardTest, public ::testing::WithParamInterface<ViewSwitchCase>
{
};

TEST_P(ViewSwitchFocusTest, GoesStraightToTheNewViewsControl)
{
    // Runs before the focus is watched, so the changes it causes are not counted.
    GetParam().before(window);
    QStringList focused;
    // The lambda holds a reference to the local list, so the connection is cut before the list
    // goes out of scope; the window's teardown after the test can change the focus again.
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, [&focused](QWidget *, QWidget *now) {
            // The focus may pass through no control at all; that step has no name and is not
            // counted.
            if (now)
                focused << now->objectName();
        });
    GetParam().switchView(window);
    QObject::disconnect(watch);
    EXPECT_EQ(focused.join(' ').toStdString(), GetParam().focused.join(' ').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Switches, ViewSwitchFocusTest, ::testing::ValuesIn(viewSwitchCases),
                         [](const ::testing::TestParamInfo<ViewSwitchCase> &switchCase) {
                             return switchCase.param.name;
                         });

TEST_F(KeyboardTest, TabLeavesASectionBoxForTheSlidersAndComesBack)
{
    openSection(window, 2);
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), "plan");
    // Typing marked the document as changed; clearing the mark lets the check below show that Tab
    // itself edits nothing.
    state.document.setChanged(false);
    QTest::keyClick(control<LimitedTextBox>(window, "Text2"), Qt::Key_Tab);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "plan");
    EXPECT_FALSE(state.document.isChanged());
    EXPECT_NE(QApplication::focusWidget(), control<LimitedTextBox>(window, "Text2"));
    // The first Tab moved the focus away, and both walks must start from the same box for their
    // lengths to compare.
    control<LimitedTextBox>(window, "Text2")->setFocus();
    const QStringList forward = tabChain();
    for (const char *name : {"HScroll1", "HScroll2", "Command1", "Command8"})
        EXPECT_TRUE(forward.contains(name)) << name << " not in " << forward.join(' ').toStdString();
    control<LimitedTextBox>(window, "Text2")->setFocus();
    const QStringList backward = tabChain(Qt::Key_Backtab);
    EXPECT_EQ(backward.size(), forward.size());
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "plan");
}

TEST_F(KeyboardTest, TheMainViewReachesTheRatingSliderAndEveryButton)
{
    control<QPushButton>(window, "Command1")->setFocus();
    const QStringList chain = tabChain();
    for (const char *name :
         {"HScroll1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command8"})
        EXPECT_TRUE(chain.contains(name)) << name << " not in " << chain.join(' ').toStdString();
}

TEST_F(KeyboardTest, SlidersStepByOneWithTheArrowsAndByTenWithThePageKeys)
{
    openSection(window, 3);
    QScrollBar *slider = control<QScrollBar>(window, "HScroll2");
    state.document.record().confidence(3) = 50;
    slider->setValue(50);
    slider->setFocus();
    EXPECT_TRUE(slider->hasFocus());
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Right, 51}, {Qt::Key_Left, 50}, {Qt::Key_PageUp, 60}, {Qt::Key_PageDown, 50}};
    // Every press starts from the value the last one left: 50, 51, 50, 60, 50. Page Up raises the
    // value here, and the run ends where it began, so the record must read 50 again.
    for (const auto &[key, value] : steps) {
        QTest::keyClick(slider, key);
        EXPECT_EQ(slider->value(), value) << key;
    }
    EXPECT_EQ(state.document.record().confidence(3), 50);
    EXPECT_EQ(control<QLabel>(window, "Label7")->text(), "50");
}

// A focused slider shows a mark, which the style alone does not draw on a scroll bar. The mark
// stands on the slider's edge and the ground beside it, so the window's pixels there are grabbed.
TEST_F(KeyboardTest, AFocusedSliderLooksFocused)
{
    QScrollBar *slider = control<QScrollBar>(window, "HScroll1");
    const auto place = [slider] {
        return slider->window()
            ->grab(QRect(slider->mapTo(slider->window(), QPoint(0, 0)), slider->size()))
            .toImage();
    };
    // The focus is put elsewhere first, so that the first picture shows the slider without its
    // mark and the focus is the one thing the test changes before the second.
    control<QPushButton>(window, "Command1")->setFocus();
    const QImage unfocused = place();
    slider->setFocus();
    ASSERT_TRUE(slider->hasFocus());
    EXPECT_NE(place(), unfocused);
}

TEST_F(KeyboardTest, AltWithALetterNeverTypesIt)
{
    openSection(window, 2);
    state.document.setChanged(false);
    QTest::keyClick(control<LimitedTextBox>(window, "Text2"), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(window.shownDocument().texts[1], "");
    EXPECT_FALSE(state.document.isChanged());
    window.returnToMainView();
    openSection(window, 1);
    control<EightBitLineEdit>(window, "Text7")->setText("Plan");
    QTest::keyClick(control<EightBitLineEdit>(window, "Text7"), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->text(), "Plan");
    // Covers the setText above as well: filling the title from code must not mark the document.
    EXPECT_FALSE(state.document.isChanged());
    // AltGr types its character: Ctrl+Alt on some desktops, a key of its own on others.
    QTest::sendKeyEvent(QTest::Press, control<LimitedTextBox>(window, "Text1"), Qt::Key_Q,
                        QStringLiteral("@"), Qt::ControlModifier | Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Press, control<LimitedTextBox>(window, "Text1"), Qt::Key_At,
                        QStringLiteral("@"), Qt::GroupSwitchModifier);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text1")->toPlainText(), "@@");
}

// A character the file cannot store is refused as before, but not in silence.
TEST_F(KeyboardTest, AnUnstorableCharacterRingsTheBellAndChangesNothing)
{
    openSection(window, 1);
    typeKey(control<LimitedTextBox>(window, "Text1"), QStringLiteral("a"));
    typeKey(control<LimitedTextBox>(window, "Text1"), QStringLiteral("\u20ac"));
    EXPECT_EQ(fake.bell.rings, 0) << "the euro sign is in the file's set";
    typeKey(control<LimitedTextBox>(window, "Text1"), QStringLiteral("\u0416"));
    EXPECT_EQ(fake.bell.rings, 1);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text1")->toPlainText(), QStringLiteral("a\u20ac"));
    typeKey(control<EightBitLineEdit>(window, "Text7"), QStringLiteral("\u0416"));
    EXPECT_EQ(fake.bell.rings, 2);
    EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->text(), "Tallowby");

    // Composed text arrives as a commit, not as a key press. The text box then keeps a question
    // mark in place of the Greek letter, where a refused key adds nothing, and the bell rings in
    // both cases. The ring count runs on through the test, from 1 for the first refused key to 4
    // for the commit to the title box.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u03a9"));
    QApplication::sendEvent(control<LimitedTextBox>(window, "Text1"), &composed);
    EXPECT_EQ(fake.bell.rings, 3);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text1")->toPlainText(), QStringLiteral("a\u20ac?"));
    control<EightBitLineEdit>(window, "Text7")->setFocus();
    QApplication::sendEvent(control<EightBitLineEdit>(window, "Text7"), &composed);
    EXPECT_EQ(fake.bell.rings, 4);
    typeKey(control<LimitedTextBox>(window, "Text1"), QStringLiteral("\u00e9"));
    EXPECT_EQ(fake.bell.rings, 4);
}

class ItemListKeyboardTest : public KeyboardTest
{
protected:
    void open()
    {
        state.document.record().itemname[0][0] = "plan" + std::string(16, ' ');
        state.document.record().itemcount[0] = 1;
        editor = std::make_unique<ItemListEditor>(window, fake.platform, commands.forEditor(), 7);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }

    // A member of the derived class is destroyed before those of its base, so the editor goes
    // before the window, platform and commands it was built on.
    std::unique_ptr<ItemListEditor> editor;
};

TEST_F(ItemListKeyboardTest, FindKeysWorkInTheEditor)
{
    open();
    // The spies must be attached before the keys are sent. F3 goes to the note and Ctrl+F to the
    // list, so the shortcuts are tried from two different controls, and F3 must not trigger the
    // plain find as well.
    QSignalSpy find(control<QAction>(*editor, "menufind"), &QAction::triggered);
    QSignalSpy findNext(control<QAction>(*editor, "menufindnext"), &QAction::triggered);
    QTest::keyClick(control<LimitedTextBox>(*editor, "Text1"), Qt::Key_F3);
    EXPECT_EQ(findNext.count(), 1);
    EXPECT_EQ(find.count(), 0);
    QTest::keyClick(control<QListWidget>(*editor, "unsortedlist"), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(find.count(), 1);
}

TEST_F(ItemListKeyboardTest, TabReachesTheListTheNoteAndTheSlider)
{
    open();
    control<QListWidget>(*editor, "unsortedlist")->setFocus();
    const QStringList chain = tabChain();
    for (const char *name : {"Text1", "HScroll1", "Command1", "Command2", "Command3", "Command4"})
        EXPECT_TRUE(chain.contains(name)) << name << " not in " << chain.join(' ').toStdString();
    control<LimitedTextBox>(*editor, "Text1")->setFocus();
    QTest::keyClick(control<LimitedTextBox>(*editor, "Text1"), Qt::Key_Tab);
    EXPECT_EQ(control<LimitedTextBox>(*editor, "Text1")->toPlainText(), "");
    EXPECT_NE(QApplication::focusWidget(), control<LimitedTextBox>(*editor, "Text1"));
}

TEST_F(KeyboardTest, EachSpinPairIsOneStopSteppedWithUpAndDown)
{
    ProjectionGraphWindow &graph = window.showGraph();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&graph));
    control<QAction>(graph, "menudesign")->trigger();
    control<EightBitLineEdit>(graph, "Text2")->setFocus();
    const QStringList chain = tabChain();
    for (int bar = 0; bar < 9; ++bar)
        EXPECT_EQ(chain.count(QStringLiteral("Spin1(%1)").arg(bar)), 1) << chain.join(' ').toStdString();
    EXPECT_FALSE(chain.contains("up"));
    EXPECT_FALSE(chain.contains("down"));

    // One step is 2: Up takes 50 to 52, and two Downs take it on to 48.
    state.document.record().barheight[4] = 50;
    control<SpinButton>(graph, "Spin1", 4)->setFocus();
    QTest::keyClick(control<SpinButton>(graph, "Spin1", 4), Qt::Key_Up);
    EXPECT_EQ(state.document.record().barheight[4], 52);
    QTest::keyClick(control<SpinButton>(graph, "Spin1", 4), Qt::Key_Down);
    QTest::keyClick(control<SpinButton>(graph, "Spin1", 4), Qt::Key_Down);
    EXPECT_EQ(state.document.record().barheight[4], 48);
}

} // namespace
