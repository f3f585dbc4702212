#include "platform/EightBitLineEdit.h"

#include "platform/ControlText.h"

#include <QKeyEvent>
#include <QValidator>

namespace {

// A single line cannot hold a line break, and one stored would split the record it belongs to,
// so a line break (CR LF, CR or LF) is unstorable here like any other character.
QString storableLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("?")).replace(u'\r', u'?').replace(u'\n', u'?');
    return ControlText::replaceUnstorable(text);
}

// QLineEdit runs its validator on every change before it tells anyone, so listeners to
// textChanged or textEdited never see a character the file cannot store.
class StorableValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const QString replaced = storableLine(input);
        if (replaced != input) {
            pos = int(storableLine(input.left(pos)).size());
            input = replaced;
        }
        return Acceptable;
    }
};

} // namespace

EightBitLineEdit::EightBitLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new StorableValidator(this));
}

std::string EightBitLineEdit::fileText() const
{
    return ControlText::toFileText(text());
}

void EightBitLineEdit::setFileText(const std::string &fileText)
{
    setText(ControlText::toControlText(fileText));
}

void EightBitLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (!ControlText::isAllStorable(ControlText::typedText(*event))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
