#include "gui/platform/QtDialogs.h"

#include "gui/platform/AccessKeys.h"
#include "gui/platform/FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <memory>

namespace {

// Longer than any word of a sentence: such a run is a path or a command line.
constexpr qsizetype longestUnbrokenRun = 30;

// A box wraps only at blanks and would cut a long run without one at its edge. Such a run gets a
// zero-width break opportunity after each character (never inside a surrogate pair), so it is
// wrapped whole; the text itself, as tests and the program see it, is unchanged.
QString withBreakOpportunities(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        const QStringView run = QStringView(text).mid(runStart, i - runStart);
        if (run.size() <= longestUnbrokenRun) {
            shown += run;
        } else {
            for (qsizetype c = 0; c < run.size(); ++c) {
                shown += run.at(c);
                if (!run.at(c).isHighSurrogate())
                    shown += QChar(0x200B);
            }
        }
        if (i < text.size())
            shown += text.at(i);
        runStart = i + 1;
    }
    return shown;
}

// The program's texts keep the file's CR LF breaks; Qt would show the CR as an extra character.
QString displayText(const QString &text)
{
    QString shown = text;
    return withBreakOpportunities(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet
{
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton first = QMessageBox::NoButton;
};

ButtonSet qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return {QMessageBox::Ok, QMessageBox::Ok};
    case MessageButtons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    case MessageButtons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes};
    }
    return {QMessageBox::Ok, QMessageBox::Ok};
}

// QMessageBox sizes itself to its text, and a short text left the title cut down to "T...W". The
// title bar shows the title in a bold font beside the window's icon and its caption buttons.
void keepTitleWhole(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int captionRoom = 5 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + captionRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

MessageAnswer answerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::NoButton;
    }
}

// The input box of a window, kept built under it between uses: tearing a box down (its native
// window and the shared memory it is painted in) was most of what its closing cost, before the
// window under it could show the answer. A window whose box is up already gets another.
QInputDialog *hiddenInputBox(QWidget &window)
{
    for (QInputDialog *box : window.findChildren<QInputDialog *>(QString(), Qt::FindDirectChildrenOnly))
        if (!box->isVisible())
            return box;
    return nullptr;
}

} // namespace

MessageAnswer QtDialogs::message(const QString &text, MessageIcon icon, MessageButtons buttons)
{
    const ButtonSet set = qtButtons(buttons);
    QMessageBox box(qtIcon(icon), QStringLiteral("TALLOW"), displayText(text), set.buttons,
                    QApplication::activeWindow());
    // The program's texts are never markup, even when they contain "<".
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(set.first);
    if (buttons != MessageButtons::Ok) {
        // Left to itself Qt would make Esc and the close box press No or Cancel. A button no one
        // sees, which both of them press, tells a question left unanswered from a No.
        QPushButton *unanswered = box.addButton(QString(), QMessageBox::RejectRole);
        unanswered->setObjectName(QStringLiteral("unanswered"));
        unanswered->hide();
        box.setEscapeButton(unanswered);
    }
    keepTitleWhole(box);
    AccessKeys::actAtOnce(box);
    box.exec();
    if (!box.clickedButton())
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::NoButton;
    return answerFor(box.standardButton(box.clickedButton()));
}

QString QtDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    QWidget *window = QApplication::activeWindow();
    QInputDialog *box = window ? hiddenInputBox(*window) : nullptr;
    std::unique_ptr<QInputDialog> unowned;
    if (!box) {
        box = new QInputDialog(window);
        if (!window)
            unowned.reset(box);
    }
    // Every opening sets all the box shows; Qt sizes and centres it again and gives its text the
    // focus, all selected, as it shows it.
    box->setWindowTitle(title);
    box->setLabelText(displayText(prompt));
    box->setTextValue(defaultText);
    const QPointer<QInputDialog> guard(box);
    const bool accepted = box->exec() == QDialog::Accepted;
    return accepted && guard ? box->textValue() : QString();
}

std::optional<QString> QtDialogs::openFileName(const FileDialogSettings &settings)
{
    QFileDialog dialog(QApplication::activeWindow(), settings.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The program checks existence itself and says so in its own words.
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog, settings);
}

std::optional<QString> QtDialogs::saveFileName(const FileDialogSettings &settings)
{
    QFileDialog dialog(QApplication::activeWindow(), settings.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The desktop's dialog asks about replacing the name as it was typed, before Qt adds the
    // default extension ("notes" becomes "notes.KOV"); so the question is asked here instead,
    // about the name that will be written, and No shows the dialog again.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    FileDialogSettings shown = settings;
    for (;;) {
        std::optional<QString> name = runFileDialog(dialog, shown);
        if (!name || !settings.confirmOverwrite || !QFileInfo::exists(*name) ||
            replaceConfirmed(dialog, *name))
            return name;
        shown.initialName = *name;
    }
}

bool QtDialogs::replaceConfirmed(const QFileDialog &dialog, const QString &fileName)
{
    QMessageBox box(
        QMessageBox::Warning, dialog.windowTitle(),
        QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(fileName).fileName()),
        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    keepTitleWhole(box);
    AccessKeys::actAtOnce(box);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::runFileDialog(QFileDialog &dialog, const FileDialogSettings &settings)
{
    // The desktop's own dialog where it has one (and the portal's in a sandbox). The filter
    // lists every letter-case spelling for dialogs that match case by case, and shows only
    // the filter as the program names it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters{FileFilter::toQtFilter(settings.filter)};
    const QFileInfo initial(settings.initialName);
    const QString pattern = initial.fileName();
    // A name with wildcards is a filter: the list shows what it matches, where it points. The
    // pre-filled one is the dialog's own filter already.
    if (pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'))) {
        if (settings.initialName.contains(QLatin1Char('/')))
            dialog.setDirectory(initial.path());
        if (pattern.compare(settings.filter.section(QLatin1Char('|'), 1, 1), Qt::CaseInsensitive) != 0)
            filters.prepend(QStringLiteral("%1 (%1)").arg(pattern));
    }
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(settings.defaultExtension);
    dialog.selectFile(settings.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
