#include "platform/ControlText.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes it leaves undefined keep
// their Latin-1 control characters, so every byte decodes to a character that encodes back to
// the same byte and a file's bytes are never changed by showing them. Byte 0 stays U+0000: the
// text controls keep it and draw it as a box like every other control character, so it needs
// no stand-in that could be confused with a real character.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A carriage return or line feed on its own (only a damaged file has one) is shown by its
// symbol: as a character of its own it keeps its single byte, where a text box would turn it
// into a line break of two bytes and shift every position behind it.
constexpr char16_t loneCarriageReturn = 0x240D;
constexpr char16_t loneLineFeed = 0x240A;

QChar decodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(windows1252High[byte - 0x80]);
    if (byte == '\r')
        return QChar(loneCarriageReturn);
    if (byte == '\n')
        return QChar(loneLineFeed);
    return QChar(byte);
}

// The file byte for a character, or -1 when the 8-bit set has none.
int encodeChar(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return code;
    if (code == loneCarriageReturn)
        return '\r';
    if (code == loneLineFeed)
        return '\n';
    const auto found = std::find(windows1252High.begin(), windows1252High.end(), code);
    return found == windows1252High.end() ? -1 : 0x80 + int(found - windows1252High.begin());
}

// One file character (or CR LF pair) as it starts at a control index: how many UTF-16 units it
// takes in the control and how many bytes it becomes in the file.
struct Step
{
    int controlUnits;
    int fileChars;
};

Step stepAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    const bool hasNext = i + 1 < text.size();
    if (c == u'\r' && hasNext && text[i + 1] == u'\n')
        return {2, 2};
    if (c == u'\n')
        return {1, 2};
    if (c.isHighSurrogate() && hasNext && text[i + 1].isLowSurrogate())
        return {2, 1};
    return {1, 1};
}

bool isLineBreakAt(const std::string &text, std::size_t i)
{
    return i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n';
}

} // namespace

std::string ControlText::toFileText(const QString &controlText)
{
    std::string result;
    result.reserve(controlText.size() + controlText.count(u'\n'));
    for (qsizetype i = 0; i < controlText.size();) {
        const Step step = stepAt(controlText, i);
        if (step.fileChars == 2) {
            result += "\r\n";
        } else if (step.controlUnits == 2) {
            result += '?';
        } else {
            const int byte = encodeChar(controlText[i]);
            result += byte < 0 ? '?' : char(byte);
        }
        i += step.controlUnits;
    }
    return result;
}

QString ControlText::toControlText(const std::string &fileText)
{
    QString result;
    result.reserve(qsizetype(fileText.size()));
    for (std::size_t i = 0; i < fileText.size(); ++i) {
        if (isLineBreakAt(fileText, i)) {
            result += u'\n';
            ++i;
        } else {
            result += decodeByte(static_cast<unsigned char>(fileText[i]));
        }
    }
    return result;
}

bool ControlText::isStorable(QChar c)
{
    return encodeChar(c) >= 0;
}

bool ControlText::isAllStorable(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isStorable);
}

QString ControlText::replaceUnstorable(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const Step step = stepAt(text, i);
        if (step.fileChars == 1 && (step.controlUnits == 2 || !isStorable(text[i])))
            result += u'?';
        else
            result += QStringView(text).mid(i, step.controlUnits);
        i += step.controlUnits;
    }
    return result;
}

int ControlText::fileLength(QStringView controlText)
{
    int length = 0;
    for (qsizetype i = 0; i < controlText.size();) {
        const Step step = stepAt(controlText, i);
        length += step.fileChars;
        i += step.controlUnits;
    }
    return length;
}

QString ControlText::leftToFileLength(const QString &controlText, int maxFileLength)
{
    int length = 0;
    qsizetype i = 0;
    while (i < controlText.size()) {
        const Step step = stepAt(controlText, i);
        if (length + step.fileChars > maxFileLength)
            break;
        length += step.fileChars;
        i += step.controlUnits;
    }
    return controlText.left(i);
}

int ControlText::toFilePosition(const QString &controlText, int controlPosition)
{
    const int position = std::clamp(controlPosition, 0, int(controlText.size()));
    return fileLength(QStringView(controlText).left(position));
}

int ControlText::toControlPosition(const std::string &fileText, int filePosition)
{
    std::size_t position = std::clamp(filePosition, 0, int(fileText.size()));
    if (position > 0 && isLineBreakAt(fileText, position - 1))
        --position;
    int lineBreaks = 0;
    for (std::size_t i = 0; i + 1 < position; ++i) {
        if (isLineBreakAt(fileText, i))
            ++lineBreaks;
    }
    return int(position) - lineBreaks;
}

int ControlText::toFileLength(const QString &controlText, int controlStart, int controlLength)
{
    const int size = int(controlText.size());
    const int start = std::clamp(controlStart, 0, size);
    const int end = start + std::clamp(controlLength, 0, size - start);
    return toFilePosition(controlText, end) - toFilePosition(controlText, start);
}

int ControlText::toControlLength(const std::string &fileText, int fileStart, int fileLength)
{
    const int size = int(fileText.size());
    const int start = std::clamp(fileStart, 0, size);
    const int end = start + std::clamp(fileLength, 0, size - start);
    return toControlPosition(fileText, end) - toControlPosition(fileText, start);
}

QString ControlText::typedText(const QKeyEvent &event)
{
    const QString text = event.text();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Ctrl and Ctrl+Shift make shortcuts; Ctrl+Alt is AltGr on some keyboards and does type.
    if (text.isEmpty() || modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const char16_t first = text.front().unicode();
    if (first != u'\t' && (first < 0x20 || first == 0x7F))
        return {};
    return text;
}
