#pragma once

#include "session/Keyboard.h"

class ActionLog;
class EditedText;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class RandomSource;

// Works in a text box as a user does: puts the caret or a selection somewhere, types, deletes,
// and keeps the model of the box's text in step with every key.
class Typist
{
public:
    Typist(RandomSource &random, ActionLog &log) : m_random(random), m_log(log) {}

    // A few keys somewhere in the box, now and then a long burst that runs into its limit.
    void edit(QPlainTextEdit &box, EditedText &model);
    void edit(QLineEdit &box, EditedText &model);
    // In a box that a window has just filled and perhaps selected, as the model says: types
    // straight over it, edits somewhere, or leaves it.
    void editAsOpened(QLineEdit &box, EditedText &model);
    // Keys typed wherever the window has left the caret or selection, which the model must
    // already have.
    void typeKeys(QWidget &box, EditedText &model, Keyboard::Box kind, int keys);
    // A caret (when empty is allowed) or a selection somewhere in the box.
    void select(QPlainTextEdit &box, EditedText &model, bool emptyAllowed);
    void select(QLineEdit &box, EditedText &model, bool emptyAllowed);

private:
    template <typename Box> void editBox(Box &box, EditedText &model, Keyboard::Box kind);
    template <typename Box> void selectIn(Box &box, EditedText &model, bool emptyAllowed);
    template <typename Box> void putCaret(Box &box, EditedText &model);
    void deleteKeys(QWidget &box, EditedText &model, int keys);

    RandomSource &m_random;
    ActionLog &m_log;
};
