#include "gui/widgets/EightBitLineEdit.h"

#include "gui/platform/Bell.h"
#include "gui/platform/ControlText.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>

#include <algorithm>
#include <memory>

namespace {

// A single line cannot hold a line break, and one stored would split the record it belongs to,
// so a line break (CR LF, CR or LF) is unstorable here like any other character.
QString storableLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("?")).replace(u'\r', u'?').replace(u'\n', u'?');
    return ControlText::replaceUnstorable(text);
}

// QLineEdit runs its validator on every change before it tells anyone, so listeners to
// textChanged or textEdited never see a character the file cannot store, nor typing past the limit.
class StorableValidator : public QValidator
{
public:
    explicit StorableValidator(EightBitLineEdit *box) : QValidator(box), m_box(box) {}

    State validate(QString &input, int &pos) const override
    {
        const QString replaced = storableLine(input);
        if (replaced != input) {
            pos = int(storableLine(input.left(pos)).size());
            input = replaced;
        }
        input = m_box->limitChange(input, pos);
        return Acceptable;
    }

private:
    EightBitLineEdit *m_box;
};

// Events by which the user changes the text; undo and redo only go back to texts the box had.
bool isUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        return !key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo);
    }
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

EightBitLineEdit::EightBitLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new StorableValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_acceptedText = text; });
}

std::string EightBitLineEdit::fileText() const
{
    return ControlText::toFileText(text());
}

void EightBitLineEdit::setFileText(const std::string &fileText)
{
    setText(ControlText::toControlText(fileText));
}

QString EightBitLineEdit::limitChange(const QString &after, int &cursor) const
{
    const QString &before = m_acceptedText;
    const qsizetype longest = std::max<qsizetype>(m_typingLimit, before.size());
    if (!m_userEditing || after.size() <= longest)
        return after;
    // What the edit inserted lies between the start and the end both texts share.
    qsizetype start = 0;
    while (start < before.size() && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < before.size() - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    const qsizetype inserted = after.size() - start - end;
    const qsizetype kept = inserted - (after.size() - longest);
    cursor = int(start + kept);
    return after.left(start + kept) + after.right(end);
}

bool EightBitLineEdit::event(QEvent *event)
{
    // QLineEdit has no switch for its own undo: its keys are taken before it sees them.
    if (event->type() == QEvent::ShortcutOverride &&
        HistoryKeys::isHistoryKey(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    const bool outer = m_userEditing;
    m_userEditing = outer || isUserInput(event);
    const bool handled = QLineEdit::event(event);
    m_userEditing = outer;
    return handled;
}

void EightBitLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (m_historyKeys.take(*event)) {
        event->accept();
        return;
    }
    if (ControlText::isAccessKey(*event)) {
        event->ignore();
        return;
    }
    if (!ControlText::isAllStorable(ControlText::typedText(*event))) {
        Bell::current().ring();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A composed character the file cannot store still becomes '?', as the validator makes it.
void EightBitLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!ControlText::isAllStorable(event->commitString()))
        Bell::current().ring();
    QLineEdit::inputMethodEvent(event);
}

void EightBitLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->setObjectName(QStringLiteral("contextmenu"));
    m_historyKeys.replaceIn(*menu);
    menu->exec(event->globalPos());
}
