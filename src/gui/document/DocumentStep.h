#pragma once

#include "gui/document/FieldSlot.h"

#include <QUndoCommand>

#include <chrono>

class Document;

// One undoable change of one value of the record. A step is recorded after the edit was made, so
// the first redo, which the history runs as the step is pushed, does nothing.
class DocumentStep : public QUndoCommand
{
public:
    // What the history knows of the moment a step was made: a step continues the one before
    // only in the same run of edits and less than a second after it.
    struct Moment
    {
        std::chrono::milliseconds time{0};
        int run = 0;
    };

    DocumentStep(Document &document, const FieldSlot &slot, const QString &subject, Moment moment,
                 bool mergeable);

    int id() const override;
    void redo() override;

protected:
    // Whether `next` may go on with this step: the same value, the same run, no pause between.
    bool mayJoin(const DocumentStep &next) const;
    // `next` has been taken into this step.
    void joined(const DocumentStep &next) { m_moment = next.m_moment; }
    virtual void applyRedo() = 0;

    Document &m_document;
    const FieldSlot m_slot;

private:
    Moment m_moment;
    const bool m_mergeable;
    bool m_recorded = false;
};
