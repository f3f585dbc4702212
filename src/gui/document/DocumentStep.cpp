#include "gui/document/DocumentStep.h"

using namespace std::chrono_literals;

namespace {
// Every step that may join the one before has this id; mergeWith tells them apart.
constexpr int mergeableId = 1;
constexpr std::chrono::milliseconds pause = 1s;
} // namespace

DocumentStep::DocumentStep(Document &document, const FieldSlot &slot, const QString &subject, Moment moment,
                           bool mergeable)
    : QUndoCommand(subject), m_document(document), m_slot(slot), m_moment(moment), m_mergeable(mergeable)
{
}

int DocumentStep::id() const
{
    return m_mergeable ? mergeableId : -1;
}

void DocumentStep::redo()
{
    // The edit this step records has been made already.
    if (!m_recorded) {
        m_recorded = true;
        return;
    }
    applyRedo();
}

bool DocumentStep::mayJoin(const DocumentStep &next) const
{
    return next.m_mergeable && next.m_slot == m_slot && next.m_moment.run == m_moment.run &&
           next.m_moment.time - m_moment.time < pause;
}
