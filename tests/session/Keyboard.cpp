/*
 * Draws random typing, converts text between Qt characters and 8-bit file bytes, escapes text for
 * the log and sends keys to a widget. Both directions of the conversion rest on one small table
 * beyond ASCII, so controlForm can show again what fileForm stored from it. A character outside
 * the table is treated in two ways: typedBytes gives nothing, while fileForm writes a question
 * mark. The random functions draw in a fixed order from the caller's RandomSource, so equal seeds
 * give equal text.
 */
#include "session/Keyboard.h"

#include "session/RandomSource.h"

#include <QTest>

#include <array>
#include <cstdio>

namespace Keyboard {

namespace {

// oneOf picks by position within a set, so adding, removing or reordering characters here changes
// what an existing seed replays.
const QString lowerLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString upperLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString digits = QStringLiteral("0123456789");
const QString punctuation = QStringLiteral(".,;:!?'\"-&()/*+=@#%");

// Characters of the 8-bit set beyond ASCII, with their bytes.
struct EightBit
{
    char16_t character;
    unsigned char byte;
};

// Each character and each byte stands here once, so a lookup in either direction has one answer.
// Six entries have a byte equal to their code, such as 0xE9; the other five, such as the euro sign
// at 0x80, differ, and controlForm needs the table for those.
constexpr std::array<EightBit, 11> eightBit = {{
    {u'\u00e9', 0xE9}, // e acute
    {u'\u00c4', 0xC4}, // A umlaut
    {u'\u00e4', 0xE4}, // a umlaut
    {u'\u00df', 0xDF}, // sharp s
    {u'\u00a0', 0xA0}, // no-break space
    {u'\u00ff', 0xFF}, // y umlaut
    {u'\u20ac', 0x80}, // euro sign
    {u'\u201c', 0x93}, // left double quotation mark
    {u'\u201d', 0x94}, // right double quotation mark
    {u'\u2013', 0x96}, // en dash
    {u'\u0160', 0x8A}, // S caron
}};

// Greek capital omega: no byte in the 8-bit set.
constexpr char16_t unstorable = u'\u03a9';

QChar oneOf(RandomSource &random, const QString &characters)
{
    return characters[random.below(int(characters.size()))];
}

// ASCII is its own byte; the rest must be in the table. A character the table lacks, such as e
// grave, gives nothing even though its code is below 0x100.
std::optional<unsigned char> byteOf(QChar character)
{
    if (character.unicode() < 0x80)
        return static_cast<unsigned char>(character.unicode());
    for (const EightBit &known : eightBit)
        if (known.character == character.unicode())
            return known.byte;
    return std::nullopt;
}

void appendReadable(std::string &shown, unsigned char byte)
{
    switch (byte) {
    case '\r':
        shown += "\\r";
        return;
    case '\n':
        shown += "\\n";
        return;
    case '\t':
        shown += "\\t";
        return;
    // A quote or backslash gets its backslash here and then reaches the printable branch below,
    // which adds the character itself.
    case '"':
    case '\\':
        shown += '\\';
        break;
    default:
        break;
    }
    if (byte >= 0x20 && byte < 0x7F) {
        shown += char(byte);
    } else {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        shown += escaped;
    }
}

} // namespace

QChar randomCharacter(RandomSource &random, Box box)
{
    // One draw from 0 to 99 is cut into bands: 60 is past the 55 limit and below 72, so it gives a
    // blank. Bands that pick from a set take a second draw.
    const int kind = random.below(100);
    if (kind < 55)
        return oneOf(random, lowerLetters);
    if (kind < 72)
        return QChar(u' ');
    if (kind < 80)
        return oneOf(random, upperLetters);
    if (kind < 85)
        return oneOf(random, digits);
    if (kind < 90)
        return oneOf(random, punctuation);
    if (kind < 94)
        return QChar(eightBit[std::size_t(random.below(int(eightBit.size())))].character);
    if (kind < 95)
        return QChar(unstorable);
    // The rest: line breaks where the box takes them, letters where it does not. No box takes a
    // tab: Tab moves on to the next control.
    if (box == Box::MultiLine)
        return QChar(u'\n');
    return oneOf(random, lowerLetters);
}

QString randomText(RandomSource &random, Box box, int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += randomCharacter(random, box);
    return text;
}

QString randomName(RandomSource &random, int length)
{
    // The four blanks count as four of 68 characters, so about one in seventeen drawn is a blank,
    // and a name may begin or end with one.
    const QString characters = lowerLetters + upperLetters + digits + QStringLiteral("    \u00c4\u00e9");
    QString name;
    for (int i = 0; i < length; ++i)
        name += oneOf(random, characters);
    return name;
}

std::optional<std::string> typedBytes(QChar character)
{
    if (character == u'\n')
        return std::string("\r\n");
    const std::optional<unsigned char> byte = byteOf(character);
    if (!byte)
        return std::nullopt;
    return std::string(1, char(*byte));
}

std::string fileForm(const QString &text)
{
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // the line feed that follows makes the line break
        // A bare line feed and one after a carriage return both end as one CR LF; a carriage
        // return without a line feed goes through byteOf as byte 0x0D.
        if (text[i] == u'\n') {
            bytes += "\r\n";
            continue;
        }
        const std::optional<unsigned char> byte = byteOf(text[i]);
        bytes += byte ? char(*byte) : '?';
    }
    return bytes;
}

QString controlForm(const std::string &bytes)
{
    QString text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            text += u'\n';
            ++i;
            continue;
        }
        QChar character = QChar(byte);
        for (const EightBit &known : eightBit)
            if (known.byte == byte)
                character = QChar(known.character);
        text += character;
    }
    return text;
}

std::string lowerCase(const std::string &bytes)
{
    std::string lower = bytes;
    for (char &c : lower) {
        const auto byte = static_cast<unsigned char>(c);
        // 0x20 separates the cases in ASCII and also for A umlaut, 0xC4 to 0xE4, the one capital
        // beyond ASCII that randomName can draw.
        if ((byte >= 'A' && byte <= 'Z') || byte == 0xC4)
            c = char(byte + 0x20);
    }
    return lower;
}

std::string readable(const std::string &bytes)
{
    std::string shown;
    for (const char c : bytes)
        appendReadable(shown, static_cast<unsigned char>(c));
    return '"' + shown + '"';
}

std::string readable(const QString &text)
{
    std::string shown;
    for (const QChar c : text) {
        if (const std::optional<unsigned char> byte = byteOf(c)) {
            appendReadable(shown, *byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(c.unicode()));
            shown += escaped;
        }
    }
    return '"' + shown + '"';
}

void type(QWidget *widget, QChar character)
{
    if (character == u'\n') {
        QTest::keyClick(widget, Qt::Key_Return);
    } else if (character.unicode() < 0x80) {
        QTest::keyClick(widget, char(character.unicode()));
    } else {
        // A key of a national keyboard: Qt knows it by the text it types.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, key, modifiers);
}

} // namespace Keyboard
