/*
 * Drives an EightBitLineEdit through the clipboard and key events, then compares the bytes that
 * fileText() returns with the bytes expected. Two tables of cases feed the parameterised tests,
 * one for what a paste turns into and one for the typing limit; the remaining tests cover single
 * keys, a full range of bytes and the undo keys. Each test builds its own box, but the pasting
 * ones share the application's clipboard, so they fill it just before pressing Ctrl+V.
 */
#include "gui/widgets/EightBitLineEdit.h"
#include "CaseName.h"

#include "gui/platform/ControlText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PasteCase
{
    const char *name;
    const char *before;
    int cursor;
    const char16_t *pasted;
    // Bytes as the file holds them, whereas the cursor positions count characters in the box: the
    // euro sign is U+20AC there and the single byte 0x80 here.
    std::string after;
    int cursorAfter;
};

class EightBitLineEditPaste : public ::testing::TestWithParam<PasteCase>
{
};

TEST_P(EightBitLineEditPaste, TurnsUnstorableIntoQuestionMarks)
{
    const PasteCase &c = GetParam();
    EightBitLineEdit edit;
    edit.setFileText(c.before);
    edit.setCursorPosition(c.cursor);
    // Whoever listens must never see a character the file cannot hold.
    std::vector<std::string> seen;
    // Connected after the text and cursor are set, so only the changes made by the paste are
    // recorded.
    QObject::connect(&edit, &QLineEdit::textChanged,
                     [&seen](const QString &text) { seen.push_back(text.toStdString()); });
    QGuiApplication::clipboard()->setText(QString::fromUtf16(c.pasted));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.fileText(), c.after);
    EXPECT_EQ(edit.cursorPosition(), c.cursorAfter);
    for (const std::string &text : seen)
        EXPECT_TRUE(ControlText::isAllStorable(QString::fromStdString(text))) << text;
}

// Each refused character leaves one '?' and the cursor ends behind the last of them; "\r\n" counts
// as one break, so the eight characters of LineBreaks give seven.
INSTANTIATE_TEST_SUITE_P(Clipboard, EightBitLineEditPaste,
                         ::testing::ValuesIn(std::vector<PasteCase>{
                             {"UnstorableLetter", "", 0, u"a\u03A9b", "a?b", 3},
                             {"IntoTheMiddle", "xy", 1, u"\u03A9\u03A9", "x??y", 3},
                             // A surrogate pair is two units in the box but one '?'.
                             {"SurrogatePair", "xy", 1, u"\U0001F600", "x?y", 2},
                             {"EightBitLetters", "", 0, u"\u20AC\u00E9", "\x80\xE9", 2},
                             // A line break would split the record the field is saved in.
                             {"LineBreaks", "", 0, u"a\r\nb\nc\rd", "a?b?c?d", 7},
                         }),
                         CaseName());

TEST(EightBitLineEdit, UnstorableKeyIsRefused)
{
    EightBitLineEdit edit;
    QTest::keyClicks(&edit, "a");
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString::fromUtf16(u"\u03A9"), {});
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString::fromUtf16(u"\u20AC"), {});
    QTest::keyClicks(&edit, "b");
    // Listed character by character because in a literal "\x80b" the 'b' would be read as a
    // further hex digit.
    EXPECT_EQ(edit.fileText(), (std::string{'a', '\x80', 'b'}));
}

TEST(EightBitLineEdit, KeepsEveryByteTheProgramSets)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n')
            bytes += char(byte);
    }
    EightBitLineEdit edit;
    // 254 bytes remain without the two line breaks, so the text just fits if each byte takes one
    // character. Byte 0 is among them, so the comparison must go by length, as std::string does.
    edit.setMaxLength(int(bytes.size()));
    edit.setFileText(bytes);
    EXPECT_EQ(edit.fileText(), bytes);
}

// What the user's keys do to a text the program set, in a box with a typing limit of 5.
struct TypingCase
{
    const char *name;
    const char *set;
    int selectFrom, selectTo; // the cursor alone when equal
    const char *pasted;       // typed when null
    const char *typed;
    const char *after;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages instead of
// dumping the struct's bytes.
void PrintTo(const TypingCase &typingCase, std::ostream *out)
{
    *out << typingCase.name;
}

class EightBitLineEditTyping : public ::testing::TestWithParam<TypingCase>
{
};

TEST_P(EightBitLineEditTyping, LimitsTypingOnlyAndNeverCutsWhatTheProgramSet)
{
    const TypingCase &c = GetParam();
    EightBitLineEdit edit;
    edit.setTypingLimit(5);
    edit.setFileText(c.set);
    // Checked before any key, so that a text of eight characters cut to the limit by the setter is
    // not blamed on the typing.
    EXPECT_EQ(edit.fileText(), c.set);
    edit.setSelection(c.selectFrom, c.selectTo - c.selectFrom);
    if (c.pasted) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
    }
    EXPECT_EQ(edit.fileText(), c.after);
}

// The room is the limit less what stays: replacing two of "abcde" leaves three, so two of "12345"
// go in. In a text already over the limit, the room is the length of the selection: two of
// "abcdefgh" make way for "12".
INSTANTIATE_TEST_SUITE_P(Limit5, EightBitLineEditTyping,
                         ::testing::ValuesIn(std::vector<TypingCase>{
                             {"TypingStopsAtTheLimit", "ab", 2, 2, nullptr, "cdefg", "abcde"},
                             {"PasteIsCutToTheRoomLeft", "ab", 1, 1, "12345", nullptr, "a123b"},
                             {"PasteOverASelectionGetsItsRoom", "abcde", 1, 3, "12345", nullptr, "a12de"},
                             {"LongerTextDoesNotGrow", "abcdefgh", 8, 8, nullptr, "x", "abcdefgh"},
                             {"LongerTextTakesAsMuchAsIsReplaced", "abcdefgh", 2, 4, "123", nullptr,
                              "ab12efgh"},
                             {"LongerTextCanBeShortened", "abcdefgh", 0, 7, nullptr, "z", "zh"},
                         }),
                         CaseName());

// Undo belongs to the document's history: a box without it leaves its text as it is, and never
// undoes on its own what the document would not know of.
TEST(EightBitLineEdit, UndoKeysLeaveTheTextToTheDocument)
{
    EightBitLineEdit edit;
    edit.setFileText("abcdefgh");
    edit.setCursorPosition(8);
    // Gives the box an edit that could be undone; without it the undo key would have nothing to
    // show.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    // Checked before the redo keys, since a redo would delete the 'h' again and hide an undo that
    // had worked.
    EXPECT_EQ(edit.fileText(), "abcdefg");
    QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit.fileText(), "abcdefg");
}

} // namespace
