/*
 * Sends real key events to a text box and makes the same change in the model of its text. An edit
 * first sets the caret or selection in both, then presses keys one by one, telling the model after
 * each. Positions are passed unchanged to box and model, so both must count characters alike.
 * Nothing is compared here; a difference shows only when a caller checks the two.
 */
#include "session/Typist.h"

#include "session/ActionLog.h"
#include "session/EditedText.h"
#include "session/RandomSource.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace {

// The anchor is set first and the caret moved away from it. With start 3 and count 4 the caret
// ends at 7, or at 3 when backwards.
void place(QPlainTextEdit &box, int start, int count, bool backwards)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(backwards ? start + count : start);
    cursor.setPosition(backwards ? start : start + count, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

void place(QLineEdit &box, int start, int count, bool backwards)
{
    if (count == 0)
        box.setCursorPosition(start);
    else if (backwards)
        box.setSelection(start + count, -count);
    else
        box.setSelection(start, count);
}

std::string name(const QWidget &box)
{
    return box.objectName().toStdString();
}

} // namespace

void Typist::edit(QPlainTextEdit &box, EditedText &model)
{
    editBox(box, model, Keyboard::Box::MultiLine);
}

void Typist::edit(QLineEdit &box, EditedText &model)
{
    editBox(box, model, Keyboard::Box::SingleLine);
}

void Typist::editAsOpened(QLineEdit &box, EditedText &model)
{
    // Forty in a hundred type over what the window selected, forty edit somewhere and twenty leave
    // the box alone.
    const int choice = m_random.below(100);
    if (choice < 40)
        typeKeys(box, model, Keyboard::Box::SingleLine, m_random.between(1, 20));
    else if (choice < 80)
        editBox(box, model, Keyboard::Box::SingleLine);
}

void Typist::select(QPlainTextEdit &box, EditedText &model, bool emptyAllowed)
{
    selectIn(box, model, emptyAllowed);
}

void Typist::select(QLineEdit &box, EditedText &model, bool emptyAllowed)
{
    selectIn(box, model, emptyAllowed);
}

template <typename Box> void Typist::selectIn(Box &box, EditedText &model, bool emptyAllowed)
{
    const int characters = model.characterCount();
    int start = 0;
    int count = 0;
    if (characters > 0 && m_random.chance(5)) {
        count = characters;
    } else if (characters == 0 || (emptyAllowed && m_random.chance(25))) {
        // An empty box gets a caret at 0 even when the caller asked for a selection.
        start = m_random.between(0, characters);
    } else {
        // Mostly a word or two; now and then a long stretch.
        start = m_random.below(characters);
        // As start lies before the last position, rest is at least 1. With 20 characters and start
        // 15, at most 5 are selected.
        const int rest = characters - start;
        count = m_random.between(1, m_random.chance(85) ? std::min(rest, 12) : rest);
    }
    const bool backwards = m_random.chance(30);
    box.setFocus();
    place(box, start, count, backwards);
    // The model is not told the direction, since typing or deleting replaces the same characters
    // either way.
    model.select(start, count);
    m_log.add("  " + name(box) +
              (count == 0 ? ": caret at " + std::to_string(start)
                          : ": select " + std::to_string(count) + " from " + std::to_string(start) +
                                (backwards ? " backwards" : "")));
}

template <typename Box> void Typist::putCaret(Box &box, EditedText &model)
{
    const int position = m_random.between(0, model.characterCount());
    box.setFocus();
    place(box, position, 0, false);
    model.select(position, 0);
    m_log.add("  " + name(box) + ": caret at " + std::to_string(position));
}

template <typename Box> void Typist::editBox(Box &box, EditedText &model, Keyboard::Box kind)
{
    const bool singleLine = kind == Keyboard::Box::SingleLine;
    const int choice = m_random.below(100);
    if (choice < 45) {
        putCaret(box, model);
        typeKeys(box, model, kind, m_random.between(1, 12));
    } else if (choice < 58) {
        selectIn(box, model, false);
        typeKeys(box, model, kind, m_random.between(1, 6));
    } else if (choice < 76) {
        putCaret(box, model);
        deleteKeys(box, model, m_random.between(1, 6));
    } else if (choice < 84) {
        selectIn(box, model, false);
        // One key removes the whole selection; a second would take a neighbouring character.
        deleteKeys(box, model, 1);
    } else if (choice < 97) {
        // Long enough to run into the box's limit now and then.
        putCaret(box, model);
        typeKeys(box, model, kind, m_random.between(singleLine ? 5 : 30, singleLine ? 40 : 400));
    } else {
        box.setFocus();
        place(box, 0, model.characterCount(), false);
        model.select(0, model.characterCount());
        m_log.add("  " + name(box) + ": select all");
        typeKeys(box, model, kind, m_random.between(1, 15));
    }
}

void Typist::typeKeys(QWidget &box, EditedText &model, Keyboard::Box kind, int keys)
{
    const QString typed = Keyboard::randomText(m_random, kind, keys);
    for (const QChar character : typed) {
        Keyboard::type(&box, character);
        // The box gets every key, but a character without bytes leaves the model as it was.
        if (const std::optional<std::string> bytes = Keyboard::typedBytes(character))
            model.type(*bytes);
    }
    m_log.add("  " + name(box) + ": type " + Keyboard::readable(typed));
}

void Typist::deleteKeys(QWidget &box, EditedText &model, int keys)
{
    std::string pressed;
    for (int i = 0; i < keys; ++i) {
        if (m_random.chance(50)) {
            Keyboard::press(&box, Qt::Key_Backspace);
            model.backspace();
            pressed += " Backspace";
        } else {
            Keyboard::press(&box, Qt::Key_Delete);
            model.deleteForward();
            pressed += " Delete";
        }
    }
    m_log.add("  " + name(box) + ":" + pressed);
}
