#include "gui/widgets/LimitedTextBox.h"

#include "gui/platform/Bell.h"
#include "gui/platform/ControlText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <memory>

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
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        m_fileText.reset();
        if (!m_settingText)
            emit editedByUser();
    });
}

void LimitedTextBox::setFileText(const std::string &fileText)
{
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
    cursor.setPosition(start + ControlText::toControlLength(text, fileStart, fileLength),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int LimitedTextBox::fileSelectionStart() const
{
    return ControlText::toFilePosition(controlText(), textCursor().selectionStart());
}

int LimitedTextBox::fileSelectionLength() const
{
    const QTextCursor cursor = textCursor();
    return ControlText::toFileLength(controlText(), cursor.selectionStart(),
                                     cursor.selectionEnd() - cursor.selectionStart());
}

void LimitedTextBox::keyPressEvent(QKeyEvent *event)
{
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
    if (event->commitString().isEmpty() || isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    if (!ControlText::isAllStorable(event->commitString()))
        Bell::current().ring();
    const QString committed = ControlText::leftToFileLength(
        ControlText::replaceUnstorable(event->commitString()), roomForInsertion());
    const std::unique_ptr<QInputMethodEvent> fitted(event->clone());
    fitted->setCommitString(committed, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(fitted.get());
    event->setAccepted(fitted->isAccepted());
    if (!committed.isEmpty()) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, committed);
        emit characterKeyPressed(&typed);
    }
}

void LimitedTextBox::insertFromMimeData(const QMimeData *source)
{
    QString text = source->text();
    // Measure breaks as the control will store them: CR LF and a lone CR each become one break.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QString fitted =
        ControlText::leftToFileLength(ControlText::replaceUnstorable(text), roomForInsertion());
    if (fitted.isEmpty())
        return;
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
        const QTextBlock block = document()->findBlock(position);
        const QString line = block.text();
        int start = position - block.position();
        if (line[start] != u' ') {
            int end = start + 1;
            while (start > 0 && line[start - 1] != u' ')
                --start;
            while (end < line.size() && line[end] != u' ')
                ++end;
            QTextCursor cursor = textCursor();
            cursor.setPosition(block.position() + start);
            cursor.setPosition(block.position() + end, QTextCursor::KeepAnchor);
            setTextCursor(cursor);
        }
    }
    emit wordDoubleClicked();
}

QString LimitedTextBox::controlText() const
{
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
    return m_maxFileLength - (ControlText::fileLength(text) - replaced);
}

int LimitedTextBox::characterAt(const QPoint &point) const
{
    const QTextBlock block = cursorForPosition(point).block();
    const QTextLayout *layout = block.layout();
    const QPointF inBlock =
        QPointF(point) - blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (inBlock.y() < line.y() || inBlock.y() >= line.y() + line.height())
            continue;
        const int index = line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
        return index < block.length() - 1 ? block.position() + index : -1;
    }
    return -1;
}
