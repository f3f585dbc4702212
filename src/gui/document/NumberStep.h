#pragma once

#include "gui/document/DocumentStep.h"

#include <cstdint>

// A change of one number: a slider, a bar, the colour, an item list's count.
class NumberStep : public DocumentStep
{
public:
    NumberStep(Document &document, const FieldSlot &slot, std::int16_t before, std::int16_t after,
               const QString &subject, Moment moment, bool mergeable);

    // A drag or a run of keys on one slider is one step.
    bool mergeWith(const QUndoCommand *other) override;
    void undo() override;

private:
    void applyRedo() override;

    const std::int16_t m_before;
    std::int16_t m_after;
};
