#pragma once

#include "gui/widgets/HistoryKeys.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <limits>
#include <optional>
#include <string>

// The multi-line text box. Its limit counts the text as the file stores it (a line break is two
// characters), it never takes a character the file cannot store (typing or composing one rings
// the bell), Tab moves on to the next control, and a double click selects the
// blank-delimited word so a link such as "link:plan.kov" is taken whole. The keyboard chooses
// the word at the caret with Ctrl+Enter, or from the context menu (its key or Shift+F10), whose
// first item names what choosing it does.
class LimitedTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LimitedTextBox(QWidget *parent = nullptr);

    // Limits typing and pasting only; text the program sets is taken as it is.
    void setMaxFileLength(int maxFileLength);
    int maxFileLength() const { return m_maxFileLength; }

    std::string fileText() const;
    void setFileText(const std::string &fileText);
    // The whole text replaced by a command the user gave (the Edit menu's cut and paste): an
    // edit of the user's, announced by editedByUser as typing is.
    void editFileText(const std::string &fileText);

    void selectFileRange(int fileStart, int fileLength);
    // The window's own clipboard commands, which the context menu shows in place of the box's.
    void setClipboardActions(QAction *cut, QAction *copy, QAction *paste);
    // The document's Undo and Redo, which the box's keys and context menu give (its own undo is off).
    void setHistoryActions(QAction *undo, QAction *redo) { m_historyKeys.setActions(undo, redo); }
    int fileSelectionStart() const;
    int fileSelectionLength() const;

signals:
    // After a key has typed its characters (Enter included), and after every Backspace or
    // Delete key, whether or not it had anything to delete. Refused keys and shortcuts do not
    // emit. Text committed by an input method emits with a key event carrying that text.
    void characterKeyPressed(QKeyEvent *event);
    // After a left double click, which selects the blank-delimited word under the pointer (or
    // nothing new when the pointer is on a blank or past the end of a line); and after Ctrl+Enter
    // or the context menu's first item, which select the word at the caret (or keep the
    // selection) and do nothing on a blank.
    void wordChosen();
    // After any change of the text that the program did not make with setFileText: typing, but
    // also the box's own editing keys (cut, paste), its context menu and dropped text.
    void editedByUser();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The text with every line break as "\n" and nothing else changed (toPlainText would turn a
    // no-break space into a blank).
    QString controlText() const;
    // How much file length may still be inserted in place of the current selection.
    int roomForInsertion() const;
    // The document position of the character under a viewport point, or -1 past a line's end.
    int characterAt(const QPoint &point) const;
    // The blank-delimited word holding the document position, or ending at it when it may; a
    // cursor without a selection where there is none.
    QTextCursor wordAt(int position, bool endingHere) const;
    // What the keyboard chooses: the selection, or else the word at the caret.
    QTextCursor keyboardWord() const;
    QString keyboardWordCaption() const;
    void chooseKeyboardWord();
    void showContextMenu(const QPoint &globalPosition);

    int m_maxFileLength = std::numeric_limits<int>::max();
    bool m_settingText = false;
    // The text as the file stores it, worked out once per change: a keystroke reads it both to
    // store it in the document and to see that the document holds it.
    mutable std::optional<std::string> m_fileText;
    QAction *m_cutAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    HistoryKeys m_historyKeys;
};
