#include "gui/document/DocumentHistory.h"

#include "gui/document/NumberStep.h"
#include "gui/document/TextStep.h"

namespace {

// More than a thousand steps of typing fit in a few hundred kilobytes; what a long day of work
// makes is kept whole.
constexpr int stepLimit = 100000;

QString subjectOf(const FieldSlot &slot)
{
    switch (slot.field) {
    case DocumentField::Company:
        return QStringLiteral("Company Name");
    case DocumentField::OwnerName:
        return QStringLiteral("Your Name");
    case DocumentField::Review:
        return QStringLiteral("Review");
    case DocumentField::Rating:
        return QStringLiteral("Rating");
    case DocumentField::BackColour:
        return QStringLiteral("Color");
    case DocumentField::SectionName:
        return QStringLiteral("Rename");
    case DocumentField::Confidence:
        return QStringLiteral("Confidence");
    case DocumentField::BarHeight:
        return QStringLiteral("Graph Value");
    case DocumentField::ItemList:
        return slot.itemName ? QStringLiteral("Rename Item") : QStringLiteral("Typing");
    default:
        return QStringLiteral("Typing");
    }
}

// The texts typed into as a run: the others are set whole by a naming window or an input box.
bool isTyped(const FieldSlot &slot)
{
    switch (slot.field) {
    case DocumentField::Company:
    case DocumentField::OwnerName:
    case DocumentField::Review:
    case DocumentField::SectionName:
        return false;
    case DocumentField::ItemList:
        return !slot.itemName;
    default:
        return true;
    }
}

} // namespace

DocumentHistory::DocumentHistory(Document &document, Clock clock)
    : m_document(document), m_clock(std::move(clock))
{
    m_stack.setUndoLimit(stepLimit);
}

void DocumentHistory::recorded(const FieldSlot &slot, const std::string &before, const std::string &after)
{
    const bool named = !m_nextSubject.isEmpty();
    auto *step = new TextStep(m_document, slot, before, after, named ? m_nextSubject : subjectOf(slot), now(),
                              isTyped(slot) && !named);
    // A selection deleted by its key, or the box's own cut or paste, is no typing.
    if (!named && isTyped(slot) && !step->isKeystroke())
        step->setText(step->onlyRemoves() ? QStringLiteral("Delete") : QStringLiteral("Paste"));
    push(step);
}

void DocumentHistory::recorded(const FieldSlot &slot, std::int16_t before, std::int16_t after)
{
    const bool joins = slot.field == DocumentField::Rating || slot.field == DocumentField::Confidence ||
                       slot.field == DocumentField::BarHeight;
    push(new NumberStep(m_document, slot, before, after, subjectOf(slot), now(), joins));
}

void DocumentHistory::recordedAlways(const FieldSlot &slot, std::int16_t before, std::int16_t after)
{
    push(new NumberStep(m_document, slot, before, after, subjectOf(slot), now(), false));
}

void DocumentHistory::recordAs(const QString &subject, const std::function<void()> &edit)
{
    m_nextSubject = subject;
    edit();
    m_nextSubject.clear();
}

void DocumentHistory::push(QUndoCommand *step)
{
    m_stack.push(step);
}

void DocumentHistory::saved()
{
    endRun();
    m_stack.setClean();
}

void DocumentHistory::startAfresh(bool changed)
{
    endRun();
    m_stack.clear();
    if (changed)
        m_stack.resetClean();
}
