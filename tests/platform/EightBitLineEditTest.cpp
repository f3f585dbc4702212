/*
 * Checks that EightBitLineEdit holds only text the file can store at one byte per character.
 * Unstorable characters become '?' when pasted and are refused when typed, while bytes set by the
 * program come back unchanged. The paste cases go through the system clipboard and Ctrl+V, then
 * compare text and cursor.
 */
#include "platform/EightBitLineEdit.h"

#include "platform/ControlText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The result is given in the file's bytes, the cursor in characters of the box.
struct PasteCase
{
    const char *before;
    int cursor;
    const char16_t *pasted;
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
    // Connected after the setup, so seen gathers only what the paste emits, including any passing
    // state before the final text.
    QObject::connect(&edit, &QLineEdit::textChanged,
                     [&seen](const QString &text) { seen.push_back(text.toStdString()); });
    QGuiApplication::clipboard()->setText(QString::fromUtf16(c.pasted));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.fileText(), c.after);
    EXPECT_EQ(edit.cursorPosition(), c.cursorAfter);
    for (const std::string &text : seen)
        EXPECT_TRUE(ControlText::isAllStorable(QString::fromStdString(text))) << text;
}

// In the second case two '?' go in at position 1, so the cursor ends at 1 + 2 = 3. In the last one
// CR LF gives a single '?', as do the lone LF and the lone CR, which makes seven characters.
INSTANTIATE_TEST_SUITE_P(Clipboard, EightBitLineEditPaste,
                         ::testing::ValuesIn(std::vector<PasteCase>{
                             {"", 0, u"a\u03A9b", "a?b", 3},
                             {"xy", 1, u"\u03A9\u03A9", "x??y", 3},
                             // A surrogate pair is two units in the box but one '?'.
                             {"xy", 1, u"\U0001F600", "x?y", 2},
                             {"", 0, u"\u20AC\u00E9", "\x80\xE9", 2},
                             // A line break would split the record the field is saved in.
                             {"", 0, u"a\r\nb\nc\rd", "a?b?c?d", 7},
                         }));

TEST(EightBitLineEdit, UnstorableKeyIsRefused)
{
    EightBitLineEdit edit;
    QTest::keyClicks(&edit, "a");
    // The omega leaves no '?' behind, unlike a pasted one. The euro sign is kept, as byte 0x80.
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString::fromUtf16(u"\u03A9"), {});
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString::fromUtf16(u"\u20AC"), {});
    QTest::keyClicks(&edit, "b");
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
    // Makes room for all 254 bytes, so that no length limit cuts the text.
    edit.setMaxLength(int(bytes.size()));
    edit.setFileText(bytes);
    EXPECT_EQ(edit.fileText(), bytes);
}

} // namespace
