/*
 * Drives the word under the caret by keyboard alone, through Ctrl+Enter and through the first item
 * of the context menu. SetUp opens either a section text of the main window or the note box of an
 * item-list editor and leaves it in box, and the suite runs its tests on both. A test fills the
 * box with write, sends a key, and reads the outcome from the recorded dialog messages, the fake
 * clipboard or the box itself. Since write also clears the recorded messages, what askedQuestion
 * returns afterwards comes from the keys sent since.
 */
#include "fakes/Controls.h"
#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The two kinds of box a word is chosen in: a section text of the main window, and the
// item-list editor's note box.
struct WordBox
{
    const char *name;
    bool inEditor;
    // How the box words its search question, up to the word.
    const char *questionStart;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// WordBox. Without it a failure would show the parameter as raw bytes.
void PrintTo(const WordBox &box, std::ostream *out)
{
    *out << box.name;
}

class KeyboardWordTest : public ::testing::TestWithParam<WordBox>
{
protected:
    void SetUp() override
    {
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        if (GetParam().inEditor) {
            ProjectRecord &record = state.document.record();
            record.itemname[0][0] = "first";
            record.itemcount[0] = 1;
            editor = std::make_unique<ItemListEditor>(main, fake.platform, commands.forEditor(), 7);
            editor->show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
            box = control<LimitedTextBox>(*editor, "Text1");
        } else {
            openSection(main, 2);
            box = sectionBox(main, 2);
        }
        box->setFocus();
    }

    // The text with the caret at a position, as the user left it; the document unchanged.
    void write(const QString &text, int caret)
    {
        box->setPlainText(text);
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(caret);
        box->setTextCursor(cursor);
        // Comes after the box is filled, so that a changed mark found later was set by the key
        // under test and not by this set-up.
        state.document.setChanged(false);
        fake.dialogs.messages.clear();
    }

    QString askedQuestion() const
    {
        return fake.dialogs.messages.empty() ? QString() : fake.dialogs.messages.front().text;
    }

    // Opens the context menu by `open` and runs `inMenu` on it while it is up.
    void withMenu(const std::function<void()> &open, const std::function<void(QMenu &)> &inMenu)
    {
        bool seen = false;
        // Queued before open runs, since seen is checked as soon as open returns: the shot has to
        // fire while the menu is up, from inside its event loop. If no menu is up, the assertion
        // leaves just this lambda and seen stays false.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            seen = true;
            inMenu(*menu);
            menu->close();
        });
        open();
        EXPECT_TRUE(seen);
    }

    // For a menu without items QList::value gives a null pointer instead of reading past the end,
    // and the caption check tests for that.
    static QAction *firstItem(QMenu &menu) { return menu.actions().value(0); }

    // Declared before main, which takes references to state and to fake's platform. Members are
    // built in this order and destroyed in reverse.
    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    EditorCommands commands{main, fake.platform};
    // Stays null when a section text is tested. As it is declared after main, fake and commands,
    // it is destroyed before them.
    std::unique_ptr<ItemListEditor> editor;
    LimitedTextBox *box = nullptr;
};

TEST_P(KeyboardWordTest, CtrlEnterSearchesTheWordAtTheCaretAndTypesNothing)
{
    // Inside the word, and just after it.
    for (const int caret : {6, 9}) {
        write("a big plan, today", caret);
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(box->toPlainText(), "a big plan, today");
        EXPECT_FALSE(state.document.isChanged());
        EXPECT_TRUE(askedQuestion().startsWith(QString::fromLatin1(GetParam().questionStart) + "\"plan\"?"))
            << askedQuestion().toStdString() << " at " << caret;
    }
    EXPECT_EQ(control<QLabel>(main, "hitword")->text(), "");
    // On a blank there is nothing to choose.
    write("a big  plan", 6);
    // Key_Enter with the keypad modifier is the number pad's key, a different code from
    // Key_Return. Caret 6 lies between the two blanks at 5 and 6, so no word touches it.
    QTest::keyClick(box, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_TRUE(fake.dialogs.messages.empty()) << askedQuestion().toStdString();
    EXPECT_EQ(box->toPlainText(), "a big  plan");
    EXPECT_FALSE(state.document.isChanged());
}

TEST_P(KeyboardWordTest, CtrlEnterTakesTheSelectionWhenThereIsOne)
{
    write("my planning notes", 0);
    // Marks the plan inside planning, characters 3 to 6, while the word around it is longer. The
    // closing quote in the expected text tells the two apart.
    box->selectFileRange(3, 4);
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(askedQuestion().contains("\"plan\"")) << askedQuestion().toStdString();
}

TEST_P(KeyboardWordTest, TheMenuKeysOpenAMenuNamedForTheWord)
{
    struct Case
    {
        QString text;
        int caret;
        QString caption;
        bool enabled;
    };
    // The carets are chosen by place: 4 is inside plan, 8 is just before the colon of the link, 21
    // is the very end of the run text, and 4 in the last text is between two blanks, where the
    // item is shown but disabled.
    const Case cases[] = {
        {"a plan", 4, QStringLiteral("Search for \u201cplan\u201d"), true},
        {"see link:other.kov", 8, "Follow link", true},
        {"RUN:editor(notes.txt)", 21, "Run program", true},
        {"two  blanks", 4, "Search for a word", false},
    };
    for (const Case &each : cases) {
        write(each.text, each.caret);
        const auto check = [&each](QMenu &menu) {
            ASSERT_NE(firstItem(menu), nullptr);
            EXPECT_EQ(firstItem(menu)->text(), each.caption);
            EXPECT_EQ(firstItem(menu)->isEnabled(), each.enabled) << each.caption.toStdString();
        };
        withMenu([this] { QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier); }, check);
        // The context-menu key reaches the box as the desktop's keyboard context-menu event.
        withMenu(
            [this] {
                // Sent to the viewport, where a scroll area gets its context-menu events. The
                // position given is the box's top left corner, so a caption naming the word at the
                // caret shows that the caret decided and not the position.
                QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), box->mapToGlobal(QPoint()));
                QApplication::sendEvent(box->viewport(), &key);
            },
            check);
    }
}

TEST_P(KeyboardWordTest, TheMenusFirstItemDoesWhatADoubleClickDoes)
{
    write("RUN:editor(notes.txt) later", 3);
    withMenu([this] { QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier); },
             [](QMenu &menu) { firstItem(menu)->trigger(); });
    EXPECT_TRUE(askedQuestion().startsWith("Run this Program: ")) << askedQuestion().toStdString();
    EXPECT_EQ(box->textCursor().selectedText(), "RUN:editor(notes.txt)");
    // A link is followed as a double click follows it: this one leads nowhere.
    write("see link:/nowhere/plan.kov", 10);
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(askedQuestion(), "Link Not Found");
    // Writing the text again clears the message from Ctrl+Enter. Otherwise askedQuestion, which
    // returns the first message, would still find the old one.
    write("see link:/nowhere/plan.kov", 10);
    withMenu([this] { QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier); },
             [](QMenu &menu) { firstItem(menu)->trigger(); });
    EXPECT_EQ(askedQuestion(), "Link Not Found");
}

TEST_P(KeyboardWordTest, TheMenusClipboardItemsAreTheProgramsOwn)
{
    const QString run(100, u'a');
    write(run, 0);
    // The selection is one word of 100 letters with no blank to break at, so the wrapped copy has
    // to cut it after 75 and carry 25 over.
    box->selectAll();
    withMenu([this] { QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier); },
             [](QMenu &menu) {
                 for (QAction *item : menu.actions())
                     if (item->text() == "&Copy")
                         item->trigger();
             });
    // Wrapped as the Edit menu's Copy wraps it; the box's own copy would keep one line.
    EXPECT_EQ(fake.clipboard.contents, QString(75, u'a') + "\r\n" + QString(25, u'a'));
    withMenu([this] { QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier); },
             [](QMenu &menu) {
                 QStringList captions;
                 for (QAction *item : menu.actions())
                     captions << item->text();
                 EXPECT_TRUE(captions.contains("Cu&t")) << captions.join('|').toStdString();
                 EXPECT_TRUE(captions.contains("&Paste")) << captions.join('|').toStdString();
             });
}

INSTANTIATE_TEST_SUITE_P(Boxes, KeyboardWordTest,
                         ::testing::Values(WordBox{"SectionText", false, "search text for "},
                                           WordBox{"ItemNote", true, "search text for: "}),
                         [](const ::testing::TestParamInfo<WordBox> &wordBox) { return wordBox.param.name; });

} // namespace
