/*
 * Undoes and redoes a change of one number by putting the value kept from before or after it back
 * into the document's slot.
 */
#include "gui/document/NumberStep.h"

#include "gui/document/Document.h"

NumberStep::NumberStep(Document &document, const FieldSlot &slot, std::int16_t before, std::int16_t after,
                       const QString &subject, Moment moment, bool mergeable)
    : DocumentStep(document, slot, subject, moment, mergeable), m_before(before), m_after(after)
{
}

bool NumberStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = dynamic_cast<const NumberStep *>(other);
    if (!next || !mayJoin(*next))
        return false;
    // Only the later value moves on: 10 to 20 joined by 20 to 35 undoes to 10.
    m_after = next->m_after;
    joined(*next);
    return true;
}

void NumberStep::undo()
{
    m_document.restoreNumber(m_slot, m_before);
}

void NumberStep::applyRedo()
{
    m_document.restoreNumber(m_slot, m_after);
}
