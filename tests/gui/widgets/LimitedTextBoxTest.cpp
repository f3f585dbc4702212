/*
 * Drives a LimitedTextBox with simulated keys, pastes, composed text and mouse clicks, then
 * compares what it shows with what it would write to a file. The limit counts file characters,
 * where a line break is the pair CR LF, while the cursor helpers count document positions, where
 * it is one. The edit cases share a fixture that sets limit, text and selection first, so a test
 * body just sends its input and calls expectText. The mouse cases click at points worked out from
 * the caret geometry of a shown box.
 */
#include "gui/widgets/LimitedTextBox.h"

#include "gui/platform/ControlText.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Comparing std::string instead of QString lets gtest print readable text when an expectation
// fails.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Types like a user: Enter for "\n", real key presses for ASCII, and keys carrying the
// character as their text for anything QTest cannot spell.
void type(QWidget *widget, const QString &text)
{
    // The loop goes by UTF-16 unit, so a character outside the basic plane would arrive as two
    // separate key events.
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClicks(widget, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// start and length are document positions: in "ab\r\ncd" the line break is position 2 with length
// 1, and "c" is position 3.
void select(LimitedTextBox &box, int start, int length)
{
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(start);
    // KeepAnchor leaves the anchor at start, so moving the position is what creates the selection.
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

void moveToEnd(LimitedTextBox &box)
{
    QTextCursor cursor = box.textCursor();
    cursor.movePosition(QTextCursor::End);
    box.setTextCursor(cursor);
}

struct EditCase
{
    const char *name;
    // initial and expected hold file bytes, one per character and with CR LF line breaks; input is
    // UTF-16 as a keyboard or clipboard would supply it.
    std::string initial;
    int maxFileLength;
    // A negative start puts the cursor at the end with nothing selected.
    int selectionStart;
    int selectionLength;
    const char16_t *input;
    std::string expected;
};

// gtest builds the test name from this, so a case name may hold only letters, digits and
// underscores and must not repeat within its suite.
template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

class LimitedTextBoxEdit : public ::testing::TestWithParam<EditCase>
{
protected:
    void SetUp() override
    {
        const EditCase &c = GetParam();
        // The limit is in force before the text is set, which lets a case start with text longer
        // than the limit and show that setFileText does not cut it.
        box.setMaxFileLength(c.maxFileLength);
        box.setFileText(c.initial);
        if (c.selectionStart < 0)
            moveToEnd(box);
        else
            select(box, c.selectionStart, c.selectionLength);
    }

    // Both what the user sees and what the file gets.
    void expectText()
    {
        EXPECT_EQ(utf8(box.toPlainText()), utf8(ControlText::toControlText(GetParam().expected)));
        EXPECT_EQ(box.fileText(), GetParam().expected);
    }

    LimitedTextBox box;
};

// The subclass adds nothing but a suite name of its own: gtest ties a parameter list to the suite,
// so typing and pasting can run on different cases.
class LimitedTextBoxTyping : public LimitedTextBoxEdit
{
};

TEST_P(LimitedTextBoxTyping, StopsAtTheFileLengthLimit)
{
    type(&box, QString::fromUtf16(GetParam().input));
    expectText();
}

// Room is the limit minus the file length plus whatever the selection frees. With 1999 of 2000
// used, Enter needs two and is refused. At 398 of 400, "b" makes 399, Enter would make 401 and is
// refused, and "c" still fits as the 400th, so one refused key does not block the next. Replacing
// the line break in "ab\r\ncd" frees two, enough for "x" and "y" but not "z". A refused Enter also
// leaves the selected character in place.
INSTANTIATE_TEST_SUITE_P(
    Keys, LimitedTextBoxTyping,
    ::testing::ValuesIn(std::vector<EditCase>{
        {"EnterNeedsTwoCharacters", std::string(1999, 'a'), 2000, -1, 0, u"\n", std::string(1999, 'a')},
        {"EnterFillsTheLastTwo", std::string(1998, 'a'), 2000, -1, 0, u"\n", std::string(1998, 'a') + "\r\n"},
        {"LettersStopAtTheLimit", std::string(397, 'a'), 400, -1, 0, u"bcdef", std::string(397, 'a') + "bcd"},
        {"EnterAfterTheLimitIsReached", std::string(398, 'a'), 400, -1, 0, u"b\nc",
         std::string(398, 'a') + "bc"},
        {"ReplacingASelectionFreesItsRoom", "abcd", 4, 1, 2, u"x", "axd"},
        {"EnterCannotReplaceOneCharacter", "abcd", 4, 1, 1, u"\n", "abcd"},
        {"ReplacedLineBreakFreesTwo", "ab\r\ncd", 6, 2, 1, u"xyz", "abxycd"},
        {"StorableAccentsAndEuro", "", 10, -1, 0, u"\u00E9\u20AC", "\xE9\x80"},
        {"UnstorableIsRefused", "ab", 10, -1, 0, u"c\u03A9d", "abcd"},
        {"ProgramTextOverTheLimitTakesNothing", "abcdef", 4, -1, 0, u"g", "abcdef"},
    }),
    caseName<EditCase>);

class LimitedTextBoxPaste : public LimitedTextBoxEdit
{
};

TEST_P(LimitedTextBoxPaste, CutsToTheRoomLeftAndReplacesUnstorable)
{
    // The clipboard has to be filled before Ctrl+V, since the box reads it while handling the key.
    QGuiApplication::clipboard()->setText(QString::fromUtf16(GetParam().input));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    expectText();
}

// Unlike typing, a paste turns an unstorable character into "?" instead of refusing it, and is cut
// where the room ends. For "ab\ncd" with a limit of 3, "ab" leaves room for one, the break needs
// two, and the cut falls before it, so neither a lone CR nor the later "c" gets in. For "ab\r\ncd"
// with a limit of 5, the break counts 2 and "c" is the fifth character.
INSTANTIATE_TEST_SUITE_P(Clipboard, LimitedTextBoxPaste,
                         ::testing::ValuesIn(std::vector<EditCase>{
                             {"CutToTheRoomLeft", "abc", 6, -1, 0, u"defghij", "abcdef"},
                             {"UnstorableBecomesQuestionMark", "", 10, -1, 0, u"a\u03A9b", "a?b"},
                             {"SurrogatePairIsOneQuestionMark", "", 10, -1, 0, u"\U0001F600x", "?x"},
                             {"HalfALineBreakIsDropped", "", 3, -1, 0, u"ab\ncd", "ab"},
                             {"CrLfIsOneLineBreak", "", 5, -1, 0, u"ab\r\ncd", "ab\r\nc"},
                             {"LoneCrIsALineBreak", "", 3, -1, 0, u"a\rb", "a\r\n"},
                             {"ReplacesTheSelection", "wxyz", 4, 1, 2, u"abc", "wabz"},
                             {"FullBoxTakesNothing", "abc", 3, 1, 0, u"d", "abc"},
                         }),
                         caseName<EditCase>);

TEST(LimitedTextBox, KeepsEveryByteTheProgramSets)
{
    // A control that reported a no-break space as a blank, or dropped byte 0, would change the
    // file just by showing it.
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        // CR and LF are left out because a line break in the file is the pair, which is added once
        // between the two copies: 254 + 2 + 254 = 510 bytes.
        if (byte != '\r' && byte != '\n')
            bytes += char(byte);
    }
    const std::string text = bytes + "\r\n" + bytes;
    LimitedTextBox box;
    box.setFileText(text);
    EXPECT_EQ(box.fileText(), text);
}

// QTextEdit itself answers Shift+Enter with a line separator inside the paragraph, so this checks
// that the file still gets CR LF.
TEST(LimitedTextBox, ShiftEnterIsAnOrdinaryLineBreak)
{
    LimitedTextBox box;
    box.setMaxFileLength(4);
    QTest::keyClicks(&box, "a");
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    // The first break brings the length from 1 to 3; this one would make 5 against a limit of 4
    // and is refused, which leaves room for "b".
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&box, "b");
    EXPECT_EQ(box.fileText(), "a\r\nb");
}

TEST(LimitedTextBox, SelectionIsMeasuredInFileCharacters)
{
    LimitedTextBox box;
    box.setFileText("ab\r\ncd ef");
    // File offsets 1 to 5 cover "b", CR, LF and "c". In the document the break is one position, so
    // the same range ends at 4, not 5.
    box.selectFileRange(1, 4);
    EXPECT_EQ(box.textCursor().selectionStart(), 1);
    EXPECT_EQ(box.textCursor().selectionEnd(), 4);
    EXPECT_EQ(box.fileSelectionStart(), 1);
    EXPECT_EQ(box.fileSelectionLength(), 4);

    // "ef" starts at file offset 7 but at document position 6, since the break before it has lost
    // one.
    box.selectFileRange(7, 2);
    EXPECT_EQ(utf8(box.textCursor().selectedText()), "ef");
    EXPECT_EQ(box.fileSelectionStart(), 7);
    EXPECT_EQ(box.fileSelectionLength(), 2);
}

struct KeySignalCase
{
    const char *name;
    std::function<void(QWidget *)> press;
    // The key codes in the order they are signalled; empty when the key must stay silent.
    std::vector<int> signalledKeys;
};

class LimitedTextBoxKeySignal : public ::testing::TestWithParam<KeySignalCase>
{
};

TEST_P(LimitedTextBoxKeySignal, FiresForKeysThatEditTheText)
{
    LimitedTextBox box;
    box.setMaxFileLength(8);
    box.setFileText("abc");
    std::vector<int> keys;
    // The key code is copied out during the signal, so nothing here holds on to the event
    // afterwards.
    QObject::connect(&box, &LimitedTextBox::characterKeyPressed,
                     [&keys](QKeyEvent *event) { keys.push_back(event->key()); });
    GetParam().press(&box);
    EXPECT_EQ(keys, GetParam().signalledKeys);
}

// Backspace and Delete count as edits although they add no character, while copying and moving the
// cursor do not. A key whose character is refused, for its kind or for length, gives no signal
// either.
INSTANTIATE_TEST_SUITE_P(
    Keys, LimitedTextBoxKeySignal,
    ::testing::ValuesIn(std::vector<KeySignalCase>{
        {"Letter", [](QWidget *w) { QTest::keyClick(w, Qt::Key_X); }, {Qt::Key_X}},
        {"Enter", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }, {Qt::Key_Return}},
        {"Backspace", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Backspace); }, {Qt::Key_Backspace}},
        {"Delete", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Delete); }, {Qt::Key_Delete}},
        {"CtrlC", [](QWidget *w) { QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier); }, {}},
        {"Arrow", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Left); }, {}},
        {"Unstorable",
         [](QWidget *w) {
             QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUtf16(u"\u03A9"), {});
         },
         {}},
        // The limit is 8: five letters fit, the sixth is refused.
        {"RefusedForLength",
         [](QWidget *w) { QTest::keyClicks(w, "defghi"); },
         {Qt::Key_D, Qt::Key_E, Qt::Key_F, Qt::Key_G, Qt::Key_H}},
    }),
    caseName<KeySignalCase>);

// Dead keys and compose sequences arrive as input method text, not as key presses.
TEST(LimitedTextBox, ComposedTextIsLimitedLikeTyping)
{
    LimitedTextBox box;
    box.setMaxFileLength(4);
    box.setFileText("ab");
    moveToEnd(box);
    QStringList typed;
    QObject::connect(&box, &LimitedTextBox::characterKeyPressed,
                     [&typed](QKeyEvent *event) { typed.append(event->text()); });
    QInputMethodEvent composed;
    // The limit leaves room for two after "ab". The omega becomes "?", the accented letter takes
    // the last place and "d" is cut, so committed text is replaced and cut as a paste is, and the
    // whole commit gives one signal with the text that went in.
    composed.setCommitString(QString::fromUtf16(u"\u03A9\u00E9d"));
    QApplication::sendEvent(&box, &composed);
    EXPECT_EQ(box.fileText(), "ab?\xE9");
    EXPECT_EQ(typed, QStringList{QString::fromUtf16(u"?\u00E9")});
}

TEST(LimitedTextBox, CopyIsQtsOwn)
{
    LimitedTextBox box;
    box.setFileText("hello world");
    select(box, 6, 5);
    // Clearing first means text left by an earlier test cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(utf8(QGuiApplication::clipboard()->text()), "world");
    EXPECT_EQ(box.fileText(), "hello world");
}

class LimitedTextBoxMouse : public ::testing::Test
{
protected:
    // Waits until the window is exposed, so that the caret rectangles are taken from the box as it
    // is laid out on screen.
    void show(int width, const std::string &text)
    {
        box.resize(width, 200);
        box.setFileText(text);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QObject::connect(&box, &LimitedTextBox::wordChosen, [this] { ++doubleClicks; });
    }

    QRect caretAt(int position)
    {
        // A separate cursor on the same document leaves the box's own cursor and selection
        // untouched. cursorRect answers in viewport coordinates, which is what the clicks below
        // use.
        QTextCursor cursor(box.document());
        cursor.setPosition(position);
        return box.cursorRect(cursor);
    }

    // The middle of a character: between its caret position and the next.
    QPoint pointOn(int character)
    {
        // Holds only when both caret positions are on the same line, so character must not be a
        // line break. For the last letter of a line, the next position is the line's end and still
        // fits.
        const QRect before = caretAt(character);
        const QRect after = caretAt(character + 1);
        return {(before.left() + after.left()) / 2, before.center().y()};
    }

    // Near the right edge of the box, level with a character.
    QPoint pointRightOf(int character)
    {
        return {box.viewport()->width() - 5, caretAt(character).center().y()};
    }

    void doubleClick(const QPoint &point)
    {
        // A scroll area takes its mouse events on the viewport, so clicks go there and not to the
        // box.
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, point);
    }

    LimitedTextBox box;
    // Counts wordChosen, which is expected once per double click even when the pointer is on a
    // blank and nothing gets selected.
    int doubleClicks = 0;
};

struct DoubleClickCase
{
    const char *name;
    // The character under the pointer, or -1 for past the end of the first line.
    int character;
    const char *selected;
};

// The parameter comes in through WithParamInterface because the mouse fixture is already a plain
// ::testing::Test.
class LimitedTextBoxDoubleClick : public LimitedTextBoxMouse,
                                  public ::testing::WithParamInterface<DoubleClickCase>
{
};

TEST_P(LimitedTextBoxDoubleClick, SelectsTheBlankDelimitedWord)
{
    // Positions count the break as one: "link:plan.kov" is 4 to 16, the break 21, "next" 22 to 25,
    // the two blanks 26 and 27, and "line" starts at 28.
    show(400, "see link:plan.kov now\r\nnext  line");
    const int character = GetParam().character;
    doubleClick(character < 0 ? pointRightOf(0) : pointOn(character));
    EXPECT_EQ(utf8(box.textCursor().selectedText()), GetParam().selected);
    EXPECT_EQ(doubleClicks, 1);
}

// Blanks and line ends bound a word, so the colon and the dot stay inside the link, where Qt's own
// word selection could split it.
INSTANTIATE_TEST_SUITE_P(Pointer, LimitedTextBoxDoubleClick,
                         ::testing::ValuesIn(std::vector<DoubleClickCase>{
                             {"InsideALink", 9, "link:plan.kov"},
                             {"OnTheColon", 8, "link:plan.kov"},
                             {"FirstCharacter", 4, "link:plan.kov"},
                             {"LastCharacter", 16, "link:plan.kov"},
                             {"StartOfTheText", 0, "see"},
                             {"EndOfTheLine", 20, "now"},
                             {"NextLine", 23, "next"},
                             {"AfterTwoBlanks", 29, "line"},
                             {"OnABlank", 3, ""},
                             {"OnTheSecondOfTwoBlanks", 27, ""},
                             {"PastTheEndOfTheLine", -1, ""},
                         }),
                         caseName<DoubleClickCase>);

} // namespace
