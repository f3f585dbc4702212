/*
 * Predicts what a text box with a length limit holds after typing, deleting, cutting and pasting.
 * The text and its limit are counted in bytes, the selection in characters, with CR LF as two
 * bytes but one character; offsetOf() converts between them. select() keeps the selection inside
 * the text, and the editing methods rely on that. An empty selection is the cursor.
 */
#include "session/EditedText.h"

#include <algorithm>

namespace {

bool isLineBreakAt(const std::string &bytes, std::size_t at)
{
    return at + 1 < bytes.size() && bytes[at] == '\r' && bytes[at + 1] == '\n';
}

bool isBlank(const std::string &bytes)
{
    return bytes.find_first_not_of(' ') == std::string::npos;
}

} // namespace

EditedText::EditedText(std::string text, int maxLength)
    : m_text(std::move(text)), m_maxLength(std::size_t(maxLength))
{
}

int EditedText::charactersIn(const std::string &bytes)
{
    int count = 0;
    // "a\r\nb" has four bytes and counts as three characters. A lone CR or LF counts as one.
    for (std::size_t at = 0; at < bytes.size(); at += isLineBreakAt(bytes, at) ? 2 : 1)
        ++count;
    return count;
}

int EditedText::characterCount() const
{
    return charactersIn(m_text);
}

int EditedText::characterCountUpToLastNonBlank() const
{
    const std::size_t last = m_text.find_last_not_of(' ');
    return last == std::string::npos ? 0 : charactersIn(m_text.substr(0, last + 1));
}

std::size_t EditedText::offsetOf(int character) const
{
    std::size_t at = 0;
    for (int i = 0; i < character && at < m_text.size(); ++i)
        at += isLineBreakAt(m_text, at) ? 2 : 1;
    return at;
}

void EditedText::select(int start, int count)
{
    const int characters = characterCount();
    // The start is settled first because it bounds the count: in five characters, select(4, 3)
    // becomes start 4, count 1.
    m_start = std::clamp(start, 0, characters);
    m_count = std::clamp(count, 0, characters - m_start);
}

void EditedText::removeSelection()
{
    const std::size_t from = offsetOf(m_start);
    m_text.erase(from, offsetOf(m_start + m_count) - from);
    m_count = 0;
}

void EditedText::type(const std::string &bytes)
{
    const std::size_t replaced = offsetOf(m_start + m_count) - offsetOf(m_start);
    // All or nothing: in a full box with two bytes selected, two bytes can be typed, but three
    // leave text and selection untouched.
    if (m_text.size() - replaced + bytes.size() > m_maxLength)
        return;
    removeSelection();
    m_text.insert(offsetOf(m_start), bytes);
    m_start += charactersIn(bytes);
}

void EditedText::backspace()
{
    if (m_count == 0) {
        if (m_start == 0)
            return;
        // Selecting the character before the cursor makes a CR LF go as a whole.
        select(m_start - 1, 1);
    }
    removeSelection();
}

void EditedText::deleteForward()
{
    // At the end of the text the count is clamped to 0 and nothing is removed.
    if (m_count == 0)
        select(m_start, 1);
    removeSelection();
}

void EditedText::cut()
{
    if (m_count == 0)
        return;
    const std::size_t from = offsetOf(m_start);
    // A selection of spaces alone stays, but one with a line break in it is cut.
    if (!isBlank(m_text.substr(from, offsetOf(m_start + m_count) - from)))
        removeSelection();
}

void EditedText::replaceSelection(const std::string &bytes)
{
    const std::size_t from = offsetOf(m_start);
    const std::size_t replaced = offsetOf(m_start + m_count) - from;
    // The min keeps the unsigned subtraction from wrapping round when the text is already over the
    // limit.
    const std::size_t room = m_maxLength - std::min(m_maxLength, m_text.size() - replaced);
    std::size_t fits = 0;
    while (fits < bytes.size()) {
        // Goes by whole characters: with room for 3, "ab\r\n" stops at 2 instead of splitting its
        // line break.
        const std::size_t next = fits + (isLineBreakAt(bytes, fits) ? 2 : 1);
        if (next > room)
            break;
        fits = next;
    }
    // With nothing to insert, the selected text stays as well.
    if (fits == 0)
        return;
    m_text.replace(from, replaced, bytes, 0, fits);
    m_start += charactersIn(bytes.substr(0, fits));
    m_count = 0;
}

void EditedText::paste(const std::string &clipboard)
{
    std::string inserted;
    // Tabs are widened before the blank check, so a clipboard of tabs alone pastes nothing.
    for (const char c : clipboard)
        inserted += c == '\t' ? std::string(8, ' ') : std::string(1, c);
    if (isBlank(inserted))
        return;
    // The selection's bytes are not counted as room, since this paste goes in front of the
    // selected text and leaves it there.
    const std::size_t room = m_maxLength - std::min(m_maxLength, m_text.size());
    if (inserted.size() > room) {
        std::size_t fits = room;
        // The cut would fall between CR and LF, so the CR is dropped too: with room for 3,
        // "ab\r\n" becomes "ab".
        if (fits > 0 && isLineBreakAt(inserted, fits - 1))
            --fits;
        inserted.resize(fits);
    }
    m_text.insert(offsetOf(m_start), inserted);
    m_start += charactersIn(inserted);
    m_count = 0;
}
