#include "gui/document/TextStep.h"

#include "gui/document/Document.h"

#include <algorithm>

namespace {
// Enter puts in a line break, two characters in the file.
constexpr std::size_t keystroke = 2;
} // namespace

TextStep::TextStep(Document &document, const FieldSlot &slot, const std::string &before,
                   const std::string &after, const QString &subject, Moment moment, bool mergeable)
    : DocumentStep(document, slot, subject, moment, mergeable)
{
    const std::size_t shorter = std::min(before.size(), after.size());
    while (m_prefix < shorter && before[m_prefix] == after[m_prefix])
        ++m_prefix;
    while (m_suffix < shorter - m_prefix &&
           before[before.size() - 1 - m_suffix] == after[after.size() - 1 - m_suffix])
        ++m_suffix;
    m_removed = before.substr(m_prefix, before.size() - m_prefix - m_suffix);
    m_inserted = after.substr(m_prefix, after.size() - m_prefix - m_suffix);
    m_keystrokes = m_removed.size() <= keystroke && m_inserted.size() <= keystroke;
}

bool TextStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = dynamic_cast<const TextStep *>(other);
    if (!next || !m_keystrokes || !next->m_keystrokes || !mayJoin(*next))
        return false;
    // Both changes in the text between them: this step's inserted part and the next one's removed
    // part must meet or overlap, and together they are the middle that the joined step changes.
    const std::size_t between = m_prefix + m_inserted.size() + m_suffix;
    const std::size_t mineEnd = m_prefix + m_inserted.size();
    const std::size_t nextEnd = next->m_prefix + next->m_removed.size();
    if (next->m_prefix > mineEnd || m_prefix > nextEnd)
        return false;
    const std::size_t start = std::min(m_prefix, next->m_prefix);
    const std::size_t end = std::max(mineEnd, nextEnd);
    std::string middle(end - start, '\0');
    middle.replace(m_prefix - start, m_inserted.size(), m_inserted);
    middle.replace(next->m_prefix - start, next->m_removed.size(), next->m_removed);
    std::string removed = middle;
    removed.replace(m_prefix - start, m_inserted.size(), m_removed);
    middle.replace(next->m_prefix - start, next->m_removed.size(), next->m_inserted);
    m_prefix = start;
    m_suffix = between - end;
    m_removed = std::move(removed);
    m_inserted = std::move(middle);
    joined(*next);
    return true;
}

void TextStep::undo()
{
    apply(m_inserted.size(), m_removed);
}

void TextStep::applyRedo()
{
    apply(m_removed.size(), m_inserted);
}

void TextStep::apply(std::size_t replaced, const std::string &middle)
{
    std::string text = m_document.text(m_slot);
    // A text the history did not see change (an owner name that only lost its trailing blanks)
    // may be shorter than the step expects.
    const std::size_t start = std::min(m_prefix, text.size());
    text.replace(start, replaced, middle);
    m_document.restoreText(m_slot, text, int(start), int(middle.size()));
}
