#pragma once

#include "gui/document/DocumentStep.h"

#include <string>

// A change of one text: only what lies between the part both texts begin with and the part they
// end with, so a step of typing holds a few characters whatever the length of the text.
class TextStep : public DocumentStep
{
public:
    TextStep(Document &document, const FieldSlot &slot, const std::string &before, const std::string &after,
             const QString &subject, Moment moment, bool mergeable);

    // A keystroke that goes on where the last one left off joins it.
    bool mergeWith(const QUndoCommand *other) override;
    void undo() override;
    // Whether the change is a key's worth: at most a line break's two characters taken or typed.
    bool isKeystroke() const { return m_keystrokes; }
    // Whether it only took characters away.
    bool onlyRemoves() const { return m_inserted.empty(); }

private:
    void applyRedo() override;
    // Puts `middle` in place of `replaced` characters at the change's start.
    void apply(std::size_t replaced, const std::string &middle);

    std::size_t m_prefix = 0;
    std::size_t m_suffix = 0;
    std::string m_removed;
    std::string m_inserted;
    // Made of keystrokes only: a cut, a paste or a selection typed over joins no run.
    bool m_keystrokes = false;
};
