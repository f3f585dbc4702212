#include "gui/platform/ControlText.h"

#include "core/document/FieldText.h"

#include <QKeyEvent>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The project file's 8-bit character set, read once from Qt's converter. On Debian's Qt every
// byte decodes to one character that encodes back to it, the five bytes Windows-1252 leaves
// undefined included (as U+0081 and so on), so a file's bytes are never changed by showing
// them. Byte 0 stays U+0000: the text controls keep it and draw it as a box like every other
// control character. Encoding looks the character up here rather than asking Qt's encoder, which
// would write 0x1A for a character the set lacks, where the program writes "?".
class CodePage
{
public:
    CodePage()
    {
        for (int byte = 0; byte < 256; ++byte)
            m_characters[std::size_t(byte)] = char16_t(byte);
        QByteArray bytes(256, Qt::Uninitialized);
        for (int byte = 0; byte < 256; ++byte)
            bytes[byte] = char(byte);
        QStringDecoder decoder("windows-1252");
        const QString decoded = decoder.isValid() ? QString(decoder(bytes)) : QString();
        // Without the converter (a Qt built without ICU) the bytes keep their Latin-1
        // characters, which still round-trip.
        if (!decoder.hasError() && decoded.size() == 256) {
            for (int byte = 0; byte < 256; ++byte)
                m_characters[std::size_t(byte)] = decoded[byte].unicode();
        }
        for (int byte = 0; byte < 256; ++byte)
            m_bytes[std::size_t(byte)] = {m_characters[std::size_t(byte)], static_cast<unsigned char>(byte)};
        std::sort(m_bytes.begin(), m_bytes.end());
    }

    char16_t character(unsigned char byte) const { return m_characters[byte]; }

    // The byte for a character, or -1 when the set has none.
    int byte(char16_t character) const
    {
        // The lower half is the same in both, and nearly every character of a text is in it.
        if (character < 0x80)
            return character;
        const auto found = std::lower_bound(m_bytes.begin(), m_bytes.end(),
                                            std::pair<char16_t, unsigned char>(character, 0));
        return found != m_bytes.end() && found->first == character ? found->second : -1;
    }

private:
    std::array<char16_t, 256> m_characters{};
    std::array<std::pair<char16_t, unsigned char>, 256> m_bytes{};
};

const CodePage &codePage()
{
    static const CodePage page;
    return page;
}

// A carriage return or line feed on its own (only a damaged file has one) is shown by its
// symbol: as a character of its own it keeps its single byte, where a text box would turn it
// into a line break of two bytes and shift every position behind it.
constexpr char16_t loneCarriageReturn = 0x240D;
constexpr char16_t loneLineFeed = 0x240A;

QChar decodeByte(unsigned char byte)
{
    if (byte == '\r')
        return QChar(loneCarriageReturn);
    if (byte == '\n')
        return QChar(loneLineFeed);
    return QChar(codePage().character(byte));
}

// The file byte for a character, or -1 when the 8-bit set has none.
int encodeChar(QChar c)
{
    const char16_t code = c.unicode();
    if (code == loneCarriageReturn)
        return '\r';
    if (code == loneLineFeed)
        return '\n';
    return codePage().byte(code);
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
        // Printable ASCII is the same byte in the file: most of a text, taken without a lookup,
        // since a keystroke converts a whole box.
        const char16_t unit = controlText[i].unicode();
        if (unit >= 0x20 && unit < 0x7F) {
            result += char(unit);
            ++i;
            continue;
        }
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

QString ControlText::toControlField(const std::string &field)
{
    return toControlText(FieldText::trimTrailingBlanks(field));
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

bool ControlText::isAccessKey(const QKeyEvent &event)
{
    // AltGr comes without Alt on X11, and as Ctrl+Alt elsewhere.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
           !event.text().isEmpty();
}

QString ControlText::typedText(const QKeyEvent &event)
{
    QString text = event.text();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Ctrl and Ctrl+Shift make shortcuts; Ctrl+Alt is AltGr on some keyboards and does type.
    if (text.isEmpty() || modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier) || isAccessKey(event))
        return {};
    const char16_t first = text.front().unicode();
    if (first != u'\t' && (first < 0x20 || first == 0x7F))
        return {};
    return text;
}
