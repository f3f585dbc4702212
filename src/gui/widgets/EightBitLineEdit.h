#pragma once

#include "gui/widgets/HistoryKeys.h"

#include <QLineEdit>

#include <string>

// The single-line text box: it holds only characters the file can store, and no line break. A
// key that would type anything else is refused; pasted, dropped, composed or program-set text
// has each such character (or line break) made '?'. A character refused or replaced as it is typed
// or composed rings the bell.
//
// Its typing limit limits what the user types, pastes or drops, never a text the program sets: a
// text from the file keeps every character its field holds, and the box shows what fits. (Qt's
// own maximum length cuts program-set text too, so it is not used.)
class EightBitLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit EightBitLineEdit(QWidget *parent = nullptr);

    std::string fileText() const;
    void setFileText(const std::string &fileText);

    void setTypingLimit(int characters) { m_typingLimit = characters; }
    int typingLimit() const { return m_typingLimit; }
    // `after` as the change being made may leave it: a change by the user's keys, mouse or drop has
    // what it inserted cut to the typing limit (a text already longer than the limit may keep its
    // length, never grow), with `cursor` behind what was kept; a change by the program is kept whole.
    QString limitChange(const QString &after, int &cursor) const;
    // The document's Undo and Redo, which the box's keys and context menu give in place of the
    // box's own undo.
    void setHistoryActions(QAction *undo, QAction *redo) { m_historyKeys.setActions(undo, redo); }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int m_typingLimit = 32767;
    bool m_userEditing = false;
    // The text as it was before the change being checked: Qt shows the validator only the new one.
    QString m_acceptedText;
    HistoryKeys m_historyKeys;
};
