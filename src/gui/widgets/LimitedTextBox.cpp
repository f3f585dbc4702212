#include "gui/widgets/LimitedTextBox.h"

#include "core/links/DoubleClickAction.h"
#include "gui/platform/Bell.h"
#include "gui/platform/ControlText.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <memory>

// Takes effect at the next insertion; text already in the box is not cut.
void LimitedTextBox::setMaxFileLength(int maxFileLength)
{
    m_maxFileLength = maxFileLength;
}

std::string LimitedTextBox::fileText() const
{
    if (!m_fileText)
        m_fileText = ControlText::toFileText(controlText());
    return *m_fileText;
}

LimitedTextBox::LimitedTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // The file's texts hold no tab characters, and Tab is how the keyboard reaches the next control.
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        m_fileText.reset();
        if (!m_settingText)
            emit editedByUser();
    });
}

void LimitedTextBox::setFileText(const std::string &fileText)
{
    // The flag must be up during the call, because textChanged is emitted inside setPlainText.
    m_settingText = true;
    setPlainText(ControlText::toControlText(fileText));
    m_settingText = false;
}

void LimitedTextBox::editFileText(const std::string &fileText)
{
    setPlainText(ControlText::toControlText(fileText));
}

void LimitedTextBox::selectFileRange(int fileStart, int fileLength)
{
    const std::string text = fileText();
    const int start = ControlText::toControlPosition(text, fileStart);
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    // Moving with the anchor kept selects the range and leaves the caret at its end.
    cursor.setPosition(start + ControlText::toControlLength(text, fileStart, fileLength),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void LimitedTextBox::setClipboardActions(QAction *cut, QAction *copy, QAction *paste)
{
    m_cutAction = cut;
    m_copyAction = copy;
    m_pasteAction = paste;
}

int LimitedTextBox::fileSelectionStart() const
{
    // This is the lower end of the selection whichever way it was dragged, or the caret when
    // nothing is selected.
    return ControlText::toFilePosition(controlText(), textCursor().selectionStart());
}

int LimitedTextBox::fileSelectionLength() const
{
    const QTextCursor cursor = textCursor();
    return ControlText::toFileLength(controlText(), cursor.selectionStart(),
                                     cursor.selectionEnd() - cursor.selectionStart());
}

namespace {

bool isKeyWith(const QKeyEvent &event, std::initializer_list<int> keys, Qt::KeyboardModifiers modifiers)
{
    return std::find(keys.begin(), keys.end(), event.key()) != keys.end() &&
           (event.modifiers() & ~Qt::KeypadModifier) == modifiers;
}

} // namespace

bool LimitedTextBox::event(QEvent *event)
{
    // Undo and Redo come to the box as keys even where the window has them as shortcuts.
    if (event->type() == QEvent::ShortcutOverride &&
        HistoryKeys::isHistoryKey(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void LimitedTextBox::keyPressEvent(QKeyEvent *event)
{
    if (m_historyKeys.take(*event)) {
        event->accept();
        return;
    }
    // The keyboard's double click: never a line break, an edit or a typed character.
    if (isKeyWith(*event, {Qt::Key_Return, Qt::Key_Enter}, Qt::ControlModifier)) {
        chooseKeyboardWord();
        event->accept();
        return;
    }
    // The desktop's other context-menu key; the menu key itself arrives as a context-menu event.
    if (isKeyWith(*event, {Qt::Key_F10}, Qt::ShiftModifier)) {
        showContextMenu(viewport()->mapToGlobal(cursorRect().bottomLeft()));
        event->accept();
        return;
    }
    if (ControlText::isAccessKey(*event)) {
        event->ignore();
        return;
    }
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    // Shift+Enter makes a soft break, but the file has only one kind of line break.
    const bool breaksLine = event->matches(QKeySequence::InsertParagraphSeparator) ||
                            event->matches(QKeySequence::InsertLineSeparator);
    const QString typed = breaksLine ? QStringLiteral("\n") : ControlText::typedText(*event);
    if (!deletes && !typed.isEmpty() &&
        (!ControlText::isAllStorable(typed) || ControlText::fileLength(typed) > roomForInsertion())) {
        if (!ControlText::isAllStorable(typed))
            Bell::current().ring();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    if (deletes || !typed.isEmpty())
        emit characterKeyPressed(event);
}

// Dead keys and compose sequences arrive here rather than as key presses, so they get the same
// limits as typing: unstorable characters become '?' and the text is cut to the room left.
void LimitedTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    // With nothing committed the event only updates the composition on display, so there is
    // nothing to limit.
    if (event->commitString().isEmpty() || isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    if (!ControlText::isAllStorable(event->commitString()))
        Bell::current().ring();
    const QString committed = ControlText::leftToFileLength(
        ControlText::replaceUnstorable(event->commitString()), roomForInsertion());
    // The clone keeps the preedit text and its attributes; only the commit string is exchanged.
    const std::unique_ptr<QInputMethodEvent> fitted(event->clone());
    fitted->setCommitString(committed, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(fitted.get());
    // The base class answered on the clone, so its answer is copied back to the event Qt is
    // waiting on.
    event->setAccepted(fitted->isAccepted());
    if (!committed.isEmpty()) {
        // Composed text is reported as a key press too, so listeners need one signal only. The
        // event lives on the stack and must not be kept after the signal.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, committed);
        emit characterKeyPressed(&typed);
    }
}

// Both paste and drop end here. Text that is too long is cut to the room left rather than refused.
void LimitedTextBox::insertFromMimeData(const QMimeData *source)
{
    QString text = source->text();
    // Measure breaks as the control will store them: CR LF and a lone CR each become one break.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QString fitted =
        ControlText::leftToFileLength(ControlText::replaceUnstorable(text), roomForInsertion());
    // Nothing fits, so the document and any selection stay as they are.
    if (fitted.isEmpty())
        return;
    // A fresh object carrying text alone keeps other formats of the source from reaching the base
    // class.
    QMimeData cleaned;
    cleaned.setText(fitted);
    QPlainTextEdit::insertFromMimeData(&cleaned);
}

// The program finds links and names by blank-delimited words, so a double click must select the
// same run of characters the program will look at, not a word by Qt's rules.
void LimitedTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    const int position = characterAt(event->position().toPoint());
    if (position >= 0) {
        const QTextCursor word = wordAt(position, false);
        if (word.hasSelection())
            setTextCursor(word);
    }
    emit wordChosen();
}

QTextCursor LimitedTextBox::wordAt(int position, bool endingHere) const
{
    const QTextBlock block = document()->findBlock(position);
    const QString line = block.text();
    int start = position - block.position();
    QTextCursor cursor(document());
    cursor.setPosition(position);
    if (start >= line.size() || line[start] == u' ') {
        if (!endingHere || start == 0 || line[start - 1] == u' ')
            return cursor;
        --start;
    }
    int end = start + 1;
    while (start > 0 && line[start - 1] != u' ')
        --start;
    while (end < line.size() && line[end] != u' ')
        ++end;
    cursor.setPosition(block.position() + start);
    cursor.setPosition(block.position() + end, QTextCursor::KeepAnchor);
    return cursor;
}

QTextCursor LimitedTextBox::keyboardWord() const
{
    const QTextCursor cursor = textCursor();
    return cursor.hasSelection() ? cursor : wordAt(cursor.position(), true);
}

// Named for what the word leads to, as a double click on it would; empty where it leads nowhere.
QString LimitedTextBox::keyboardWordCaption() const
{
    QString text = keyboardWord().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    const DoubleClickAction action =
        classifyDoubleClick(ControlText::toFileText(text), DoubleClickAction::Window::MainWindow);
    switch (action.kind) {
    case DoubleClickAction::Kind::RunLink:
    case DoubleClickAction::Kind::EmptyRunLink:
        return QStringLiteral("Run program");
    case DoubleClickAction::Kind::FileLink:
        return QStringLiteral("Follow link");
    case DoubleClickAction::Kind::WordSearch:
        return QStringLiteral("Search for \u201c%1\u201d").arg(ControlText::toControlText(action.word));
    case DoubleClickAction::Kind::Blank:
    case DoubleClickAction::Kind::NoWord:
        break;
    }
    return QString();
}

void LimitedTextBox::chooseKeyboardWord()
{
    if (keyboardWordCaption().isEmpty())
        return;
    setTextCursor(keyboardWord());
    emit wordChosen();
}

void LimitedTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard the menu opens at the caret, whose word its first item chooses.
    showContextMenu(event->reason() == QContextMenuEvent::Keyboard
                        ? viewport()->mapToGlobal(cursorRect().bottomLeft())
                        : event->globalPos());
}

void LimitedTextBox::showContextMenu(const QPoint &globalPosition)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->setObjectName(QStringLiteral("contextmenu"));
    // The window's own Cut, Copy and Paste wrap and count as edits, as its Edit menu does.
    const std::pair<const char *, QAction *> ownCommands[] = {
        {"edit-cut", m_cutAction}, {"edit-copy", m_copyAction}, {"edit-paste", m_pasteAction}};
    for (const auto &[standardName, own] : ownCommands)
        HistoryKeys::replaceStandard(*menu, standardName, own);
    m_historyKeys.replaceIn(*menu);
    const QString caption = keyboardWordCaption();
    QAction *const first = menu->actions().value(0);
    auto *choose = new QAction(caption.isEmpty() ? QStringLiteral("Search for a word") : caption, menu.get());
    choose->setObjectName(QStringLiteral("chooseword"));
    choose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    choose->setEnabled(!caption.isEmpty());
    connect(choose, &QAction::triggered, this, &LimitedTextBox::chooseKeyboardWord);
    menu->insertAction(first, choose);
    menu->insertSeparator(first);
    menu->exec(globalPosition);
}

QString LimitedTextBox::controlText() const
{
    // The raw text keeps one character per document position, and the separators are swapped one
    // for one, so cursor positions index straight into the result.
    QString text = document()->toRawText();
    std::replace_if(
        text.begin(), text.end(),
        [](QChar c) { return c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }, u'\n');
    return text;
}

int LimitedTextBox::roomForInsertion() const
{
    const QString text = controlText();
    const QTextCursor cursor = textCursor();
    const int replaced = ControlText::toFileLength(text, cursor.selectionStart(),
                                                   cursor.selectionEnd() - cursor.selectionStart());
    // Selected text counts as free because the insertion replaces it: limit 100, text 98 and
    // selection 5 give 100 - (98 - 5) = 7. The result is negative when the program has set a text
    // well over the limit.
    return m_maxFileLength - (ControlText::fileLength(text) - replaced);
}

// Gives the document position of the character under a viewport point, or -1 when there is none.
// cursorForPosition() alone would not do, as it settles for the nearest position.
int LimitedTextBox::characterAt(const QPoint &point) const
{
    const QTextBlock block = cursorForPosition(point).block();
    const QTextLayout *layout = block.layout();
    const QPointF inBlock =
        QPointF(point) - blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    // A wrapped block has several layout lines; the point's height picks the one that was hit.
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (inBlock.y() < line.y() || inBlock.y() >= line.y() + line.height())
            continue;
        const int index = line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
        // The block's length includes its separator: "abc" has length 4, so 0 to 2 are characters
        // and 3 means the click fell past the end.
        return index < block.length() - 1 ? block.position() + index : -1;
    }
    return -1;
}
