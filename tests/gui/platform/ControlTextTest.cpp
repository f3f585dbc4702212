/*
 * Checks the conversion between the bytes of a file and the text an edit control shows, in both
 * directions. The two sides count differently: a line break is CR LF, two bytes, in the file but
 * one character in the control, while a surrogate pair takes two UTF-16 units in the control but
 * one byte in the file. Tables of cases cover decoding, encoding, replacing, measuring, cutting
 * and mapping selections, and several tests check one conversion against another so that they
 * can't drift apart. The last suite decides which key presses count as typed text.
 */
#include "gui/platform/ControlText.h"
#include "CaseName.h"

#include <QKeyEvent>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Comparing as std::string lets GoogleTest print both texts readably when they differ.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Every byte must show as a character that saves back as the same byte, so a file is never
// changed just by being opened and saved; only the pair CR LF is a line break.
TEST(ControlTextBytes, EveryByteSurvivesTheControl)
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int byte = 0; byte < 256; ++byte) {
        // The count-and-character constructor is needed for byte 0, which would end a string built
        // from a literal.
        const std::string file(1, char(byte));
        const QString control = ControlText::toControlText(file);
        // Stops on a wrong size, since the next check reads the first character.
        ASSERT_EQ(control.size(), 1) << "byte " << byte;
        EXPECT_TRUE(ControlText::isStorable(control[0])) << "byte " << byte;
        // The bytes 0x0D and 0x0A come through here on their own, not as a pair, so they too must
        // show as one character and return as one byte.
        EXPECT_EQ(ControlText::toFileText(control), file) << "byte " << byte;
    }
}

// The table is read from Qt's converter: that converter must give every byte one character and
// take it back to the same byte, the undefined ones included, or files would change on saving.
TEST(ControlTextBytes, QtsCodePageRoundTripsEveryByte)
{
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    QStringDecoder decoder("windows-1252");
    QStringEncoder encoder("windows-1252");
    // A converter asked for by name may be missing from a Qt build, so the test stops before using
    // one that isn't valid.
    ASSERT_TRUE(decoder.isValid());
    ASSERT_TRUE(encoder.isValid());
    const QString decoded = decoder(bytes);
    // One character for each byte. Without this check, a byte that decoded to two characters could
    // still survive the round trip below.
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(QByteArray(encoder(decoded)), bytes);
    // What the program writes for a character the set lacks is its own "?", not Qt's 0x1A.
    EXPECT_EQ(QByteArray(encoder(QStringLiteral("\u03A9"))), QByteArray("\x1A"));
    EXPECT_EQ(ControlText::toFileText(QStringLiteral("\u03A9")), "?");
}

struct DecodeCase
{
    const char *name;
    // Unsigned, so that values from 0x80 up fit in the braces below without narrowing; the test
    // casts to char when it builds the string.
    unsigned char byte;
    char16_t character;
};

class ControlTextDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(ControlTextDecode, ShowsTheWindows1252Character)
{
    // The string is built by count, so the Nul case holds one zero byte instead of being empty.
    EXPECT_EQ(ControlText::toControlText(std::string(1, char(GetParam().byte))),
              QString(QChar(GetParam().character)));
}

// Most bytes of the upper half equal their code, such as 0xA0 and U+00A0, so the cases lean on the
// ones that differ, such as 0x80 and U+20AC.
INSTANTIATE_TEST_SUITE_P(Bytes, ControlTextDecode,
                         ::testing::ValuesIn(std::vector<DecodeCase>{
                             {"Nul", 0x00, 0x0000},
                             {"Delete", 0x7F, 0x007F},
                             {"Euro", 0x80, 0x20AC},
                             // The five bytes Windows-1252 leaves undefined keep their own codes.
                             {"Undefined81", 0x81, 0x0081},
                             {"Undefined8D", 0x8D, 0x008D},
                             {"Undefined8F", 0x8F, 0x008F},
                             {"Undefined90", 0x90, 0x0090},
                             {"Undefined9D", 0x9D, 0x009D},
                             {"CapitalSCaron", 0x8A, 0x0160},
                             {"TradeMark", 0x99, 0x2122},
                             {"CapitalYDiaeresis", 0x9F, 0x0178},
                             {"NoBreakSpace", 0xA0, 0x00A0},
                             {"SmallYDiaeresis", 0xFF, 0x00FF},
                         }),
                         CaseName());

// Shared by the two suites below, which read it in opposite directions: the control text is the
// input of one and the expected result of the other. A pair that holds only one way belongs in
// only one table.
struct ConversionCase
{
    const char *name;
    // Ends at the first zero, so a text with a NUL in it can't be written as a case here.
    const char16_t *control;
    std::string file;
};

class ControlTextToFile : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(ControlTextToFile, StoresLineBreaksAsCrLfAndUnstorableAsQuestionMarks)
{
    EXPECT_EQ(ControlText::toFileText(QString::fromUtf16(GetParam().control)), GetParam().file);
}

// The one-way cases are those that lose something: "a" Omega "b" is stored as "a?b", and nothing
// in those bytes tells that the "?" was once another letter. A lone CR typed into the control is
// kept as its byte, although on reading that byte shows as its symbol.
INSTANTIATE_TEST_SUITE_P(Texts, ControlTextToFile,
                         ::testing::ValuesIn(std::vector<ConversionCase>{
                             {"Empty", u"", ""},
                             {"LineBreak", u"a\nb", "a\r\nb"},
                             {"TwoLineBreaks", u"\n\n", "\r\n\r\n"},
                             // A CR LF already there is one line break, not two.
                             {"CrLfStaysOneLineBreak", u"a\r\nb", "a\r\nb"},
                             {"LoneCr", u"a\rb", "a\rb"},
                             {"Windows1252Letters", u"\u20AC\u2026\u00E9", "\x80\x85\xE9"},
                             {"UnstorableLetter", u"a\u03A9b", "a?b"},
                             // U+0080 is a control character Windows-1252 has no byte for.
                             {"ControlCharacter80", u"\u0080", "?"},
                             // A surrogate pair is one character and becomes one '?'.
                             {"SurrogatePair", u"x\U0001F600y", "x?y"},
                             {"LoneSurrogate", u"\xD800", "?"},
                         }),
                         CaseName());

class ControlTextToControl : public ::testing::TestWithParam<ConversionCase>
{
};

// Reads the table from file to control, so a lone CR or LF must come out as a visible symbol and
// not as a line break.
TEST_P(ControlTextToControl, ShowsCrLfAsOneLineBreak)
{
    EXPECT_EQ(utf8(ControlText::toControlText(GetParam().file)),
              utf8(QString::fromUtf16(GetParam().control)));
}

// In "\r\r\n" the first CR is followed by another CR, so it stands alone and becomes U+240D; the
// second one pairs with the LF and becomes the line break.
INSTANTIATE_TEST_SUITE_P(Texts, ControlTextToControl,
                         ::testing::ValuesIn(std::vector<ConversionCase>{
                             {"Empty", u"", ""},
                             {"LineBreak", u"a\nb", "a\r\nb"},
                             {"TwoLineBreaks", u"\n\n", "\r\n\r\n"},
                             // Alone, they are shown by their symbols and keep their one byte.
                             {"LoneLfSymbol", u"a\u240Ab", "a\nb"},
                             {"LoneCrSymbol", u"a\u240Db", "a\rb"},
                             {"CrBeforeCrLf", u"\u240D\n", "\r\r\n"},
                             {"Windows1252Bytes", u"\u20AC\u0081\u00E9", "\x80\x81\xE9"},
                         }),
                         CaseName());

// The text before and after replacement. Where the two are equal the text counts as storable as a
// whole.
struct UnstorableCase
{
    const char *name;
    const char16_t *text;
    const char16_t *replaced;
};

class ControlTextUnstorable : public ::testing::TestWithParam<UnstorableCase>
{
};

TEST_P(ControlTextUnstorable, BecomesQuestionMark)
{
    const QString text = QString::fromUtf16(GetParam().text);
    const QString replaced = QString::fromUtf16(GetParam().replaced);
    // The result is still control text: a line break stays one "\n" and is not widened to CR LF.
    EXPECT_EQ(utf8(ControlText::replaceUnstorable(text)), utf8(replaced));
    // Ties the two functions together: a text is storable exactly when replacing changes nothing
    // in it.
    EXPECT_EQ(ControlText::isAllStorable(text), text == replaced);
}

// U+0081 stays while U+0080 and U+009F go, because byte 0x81 is undefined in Windows-1252 and
// stands for its own code, whereas bytes 0x80 and 0x9F already stand for other characters.
INSTANTIATE_TEST_SUITE_P(Texts, ControlTextUnstorable,
                         ::testing::ValuesIn(std::vector<UnstorableCase>{
                             {"PlainText", u"plain text", u"plain text"},
                             {"LineBreakAndTab", u"line\nbreak\ttab", u"line\nbreak\ttab"},
                             {"Windows1252Letters", u"\u20AC \u0160\u017E \u0081",
                              u"\u20AC \u0160\u017E \u0081"},
                             {"Omega", u"a\u03A9b", u"a?b"},
                             {"C1Controls", u"\u0080\u009F", u"??"},
                             {"ParagraphSeparator", u"\u2029", u"?"},
                             {"SurrogatePair", u"x\U0001F600y", u"x?y"},
                             {"LoneLowSurrogate", u"\xDC00", u"?"},
                         }),
                         CaseName());

struct LengthCase
{
    const char *name;
    const char16_t *text;
    // Counted in bytes of the file, not in characters of the control.
    int fileLength;
};

class ControlTextLength : public ::testing::TestWithParam<LengthCase>
{
};

TEST_P(ControlTextLength, CountsAsTheFileWillStoreIt)
{
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(ControlText::fileLength(text), GetParam().fileLength);
    // The length must equal the size of what is really written, so a change to the encoding that
    // forgets the counting fails here.
    EXPECT_EQ(ControlText::fileLength(text), int(ControlText::toFileText(text).size()));
}

// "a\nb" has three characters but needs 1 + 2 + 1 = 4 bytes. "a\r\nb" needs 4 as well, since its
// CR LF is already one line break. An unstorable character counts for the one "?" it turns into.
INSTANTIATE_TEST_SUITE_P(Texts, ControlTextLength,
                         ::testing::ValuesIn(std::vector<LengthCase>{
                             {"Empty", u"", 0},
                             {"ThreeLetters", u"abc", 3},
                             {"LineBreak", u"a\nb", 4},
                             {"TwoLineBreaks", u"\n\n", 4},
                             {"CrLf", u"a\r\nb", 4},
                             {"Unstorable", u"\u03A9", 1},
                             {"SurrogatePair", u"\U0001F600", 1},
                         }),
                         CaseName());

struct CutCase
{
    const char *name;
    const char16_t *text;
    // A limit in file bytes; zero or less leaves nothing.
    int maxFileLength;
    const char16_t *left;
};

class ControlTextCut : public ::testing::TestWithParam<CutCase>
{
};

// The limit is in bytes but the result is control text, so it may take more or fewer UTF-16 units
// than the limit.
TEST_P(ControlTextCut, KeepsTheLongestBeginningThatFits)
{
    EXPECT_EQ(
        utf8(ControlText::leftToFileLength(QString::fromUtf16(GetParam().text), GetParam().maxFileLength)),
        utf8(QString::fromUtf16(GetParam().left)));
}

// With a limit of 3, "ab\ncd" has used 2 bytes after "ab" and the line break needs 2 more, so the
// cut falls before it and one byte stays unused; with 4 it fits. A CR LF in the control is dropped
// whole in the same way, so no lone CR is left behind. The surrogate pair costs 1, so "a" and the
// pair fill a limit of 2.
INSTANTIATE_TEST_SUITE_P(Texts, ControlTextCut,
                         ::testing::ValuesIn(std::vector<CutCase>{
                             {"Shortened", u"abcdef", 3, u"abc"},
                             {"AlreadyFits", u"abc", 10, u"abc"},
                             {"ZeroLength", u"abc", 0, u""},
                             {"NegativeLength", u"abc", -2, u""},
                             // Half a line break is not stored.
                             {"HalfALineBreak", u"ab\ncd", 3, u"ab"},
                             {"WholeLineBreak", u"ab\ncd", 4, u"ab\n"},
                             {"HalfACrLf", u"ab\r\ncd", 3, u"ab"},
                             {"SurrogatePairIsOne", u"a\U0001F600b", 2, u"a\U0001F600"},
                         }),
                         CaseName());

// A selection is the same stretch of text in the control and in the file.
struct SelectionCase
{
    const char *name;
    std::string file;
    // Start and length in bytes of the file, counted from 0.
    int fileStart;
    int fileLength;
    // The same stretch in UTF-16 units of the control text.
    int controlStart;
    int controlLength;
    // False when the file range cannot come from a control range (it starts or ends inside a
    // CR LF pair, or lies outside the text).
    bool reversible;
};

class ControlTextSelection : public ::testing::TestWithParam<SelectionCase>
{
};

TEST_P(ControlTextSelection, MapsBetweenFileAndControl)
{
    const SelectionCase &c = GetParam();
    EXPECT_EQ(ControlText::toControlPosition(c.file, c.fileStart), c.controlStart);
    // The start is needed along with the length, because how many line breaks fall inside the
    // range depends on where it begins.
    EXPECT_EQ(ControlText::toControlLength(c.file, c.fileStart, c.fileLength), c.controlLength);
    // File positions 2 and 3 of "ab\r\ncd" both map to control position 2, so the way back can
    // give only one of them; such cases are checked in one direction.
    if (c.reversible) {
        const QString control = ControlText::toControlText(c.file);
        EXPECT_EQ(ControlText::toFilePosition(control, c.controlStart), c.fileStart);
        EXPECT_EQ(ControlText::toFileLength(control, c.controlStart, c.controlLength), c.fileLength);
    }
}

// AcrossALineBreak takes the four bytes "b", CR, LF, "c" from 1, which are three characters in the
// control. StartInsideACrLf begins at 3, which maps to 2, and ends at 4, which maps to 3, so its
// length is 1 and the whole line break is selected. A negative start moves to 0 without shortening
// the length: -3 with length 2 still selects "ab".
INSTANTIATE_TEST_SUITE_P(Ranges, ControlTextSelection,
                         ::testing::ValuesIn(std::vector<SelectionCase>{
                             {"BeforeTheLineBreak", "ab\r\ncd", 0, 2, 0, 2, true},
                             {"AcrossALineBreak", "ab\r\ncd", 1, 4, 1, 3, true},
                             {"JustTheLineBreak", "ab\r\ncd", 2, 2, 2, 1, true},
                             {"AfterTheLineBreak", "ab\r\ncd", 4, 2, 3, 2, true},
                             {"EmptyAtTheEnd", "ab\r\ncd", 6, 0, 5, 0, true},
                             {"AfterTwoLineBreaks", "\r\n\r\nx", 4, 1, 2, 1, true},
                             {"EightBitLetters", "\xE9\x80 x", 2, 2, 2, 2, true},
                             // Inside a CR LF pair means at its line break.
                             {"StartInsideACrLf", "ab\r\ncd", 3, 1, 2, 1, false},
                             {"EndInsideACrLf", "ab\r\ncd", 0, 3, 0, 2, false},
                             // Outside the text is clamped to it.
                             {"LengthPastTheEnd", "ab\r\ncd", 4, 99, 3, 2, false},
                             {"StartPastTheEnd", "ab\r\ncd", 99, 5, 5, 0, false},
                             {"NegativeStart", "ab\r\ncd", -3, 2, 0, 2, false},
                             {"NegativeLength", "ab", 1, -1, 1, 0, false},
                         }),
                         CaseName());

TEST(ControlTextPosition, SurrogatePairIsOneFileCharacter)
{
    const QString control = QString::fromUtf16(u"a\U0001F600b");
    // The control units are "a" at 0, the pair at 1 and 2, and "b" at 3. Before "b" the file holds
    // "a" and one "?", so 3 maps to 2 and the end, 4, maps to 3.
    EXPECT_EQ(ControlText::toFilePosition(control, 3), 2);
    EXPECT_EQ(ControlText::toFilePosition(control, 4), 3);
    EXPECT_EQ(ControlText::toFileLength(control, 1, 2), 1);
}

// A record field is blank-padded to its width; only the padding at its end goes.
TEST(ControlTextField, ShowsAFieldWithoutItsPadding)
{
    // Blanks at the front or in the middle belong to the text and stay. A field that is all blanks
    // ends up empty, and a CR LF inside a field becomes one line break, as in any other text.
    const std::vector<std::pair<std::string, QString>> fieldToShown = {
        {"plan      ", "plan"},
        {"  plan", "  plan"},
        {"plan b ", "plan b"},
        {"a\r\nb   ", "a\nb"},
        {"     ", ""},
        {"", ""},
        {"caf\xe9  ", QString::fromUtf16(u"caf\u00e9")},
    };
    for (const auto &[field, shown] : fieldToShown)
        EXPECT_EQ(ControlText::toControlField(field), shown) << field;
}

struct KeyCase
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The text the event carries, which need not match the key: Ctrl+C may bring the control code
    // 0x03 or the letter itself.
    const char16_t *text;
    // The text that should be typed; empty when the key must type nothing.
    const char16_t *typed;
};

class ControlTextTypedKey : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(ControlTextTypedKey, TypesOnlyPrintableTextWithoutShortcutModifiers)
{
    const KeyCase &c = GetParam();
    // The event is only built and handed over, never delivered, so no widget or focus is needed.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf16(c.text));
    EXPECT_EQ(utf8(ControlText::typedText(event)), utf8(QString::fromUtf16(c.typed)));
}

// Neither the text nor the modifiers decide alone. Ctrl blocks even a printable "c", but Ctrl with
// Alt lets the euro sign through. Without modifiers, Return, Backspace, Delete and Escape carry
// control characters and type nothing, while Tab, also a control character, is typed.
INSTANTIATE_TEST_SUITE_P(Keys, ControlTextTypedKey,
                         ::testing::ValuesIn(std::vector<KeyCase>{
                             {"Letter", Qt::Key_A, Qt::NoModifier, u"a", u"a"},
                             {"ShiftedLetter", Qt::Key_A, Qt::ShiftModifier, u"A", u"A"},
                             {"Tab", Qt::Key_Tab, Qt::NoModifier, u"\t", u"\t"},
                             {"KeypadDigit", Qt::Key_5, Qt::KeypadModifier, u"5", u"5"},
                             // AltGr on some keyboards reports Ctrl+Alt and still types.
                             {"AltGrEuro", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, u"\u20AC",
                              u"\u20AC"},
                             {"CtrlCControlCode", Qt::Key_C, Qt::ControlModifier, u"\x03", u""},
                             {"CtrlC", Qt::Key_C, Qt::ControlModifier, u"c", u""},
                             {"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, u"Z", u""},
                             {"Return", Qt::Key_Return, Qt::NoModifier, u"\r", u""},
                             {"Backspace", Qt::Key_Backspace, Qt::NoModifier, u"\b", u""},
                             {"Delete", Qt::Key_Delete, Qt::NoModifier, u"\x7F", u""},
                             {"Escape", Qt::Key_Escape, Qt::NoModifier, u"\x1B", u""},
                             {"LeftArrow", Qt::Key_Left, Qt::NoModifier, u"", u""},
                         }),
                         CaseName());

} // namespace
