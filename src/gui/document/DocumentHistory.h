#pragma once

#include "gui/document/DocumentStep.h"
#include "gui/document/RecoveryKeeper.h"

#include <QObject>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <string>

class Document;

// The document's undo history: every edit of the record is a step, a run of typing in one box or
// of moves of one slider one step, until a pause of a second, an edit elsewhere, a caret moved by
// other means, an undo or a Save ends the run. Whether the document is changed is whether the
// history stands where it stood when the document was last saved or opened.
class DocumentHistory : public QObject
{
    Q_OBJECT

public:
    using Clock = RecoveryKeeper::Clock;

    explicit DocumentHistory(Document &document, Clock clock = RecoveryKeeper::steadyClock);

    QUndoStack &stack() { return m_stack; }
    bool isClean() const { return m_stack.isClean(); }
    // The clock that tells a pause; tests set their own.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // An edit already made: the value was `before` and is `after`.
    void recorded(const FieldSlot &slot, const std::string &before, const std::string &after);
    void recorded(const FieldSlot &slot, std::int16_t before, std::int16_t after);
    // Colours are always a step, even one to the colour the window has.
    void recordedAlways(const FieldSlot &slot, std::int16_t before, std::int16_t after);
    // The text steps `edit` makes are named so and join no other: a cut, a paste.
    void recordAs(const QString &subject, const std::function<void()> &edit);
    // Edits between these are one step of that name (a new item changes the count and two texts).
    void beginStep(const QString &subject) { m_stack.beginMacro(subject); }
    void endStep() { m_stack.endMacro(); }
    // The next edit starts a step of its own.
    void endRun() { ++m_run; }

    // The record is now what its file holds: undo goes on from here, and back here is unchanged.
    void saved();
    // A document newly made, opened or restored has nothing to undo; a restored one is changed.
    void startAfresh(bool changed);

private:
    DocumentStep::Moment now() const { return {m_clock(), m_run}; }
    void push(QUndoCommand *step);

    Document &m_document;
    Clock m_clock;
    QUndoStack m_stack;
    QString m_nextSubject;
    int m_run = 0;
};
