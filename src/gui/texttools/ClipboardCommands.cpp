/*
 * Carries out the edit commands on a text box by working on its file text, whose positions can
 * differ from those of the control. Copied and cut text is wrapped by ClipboardText and converted
 * on its way to the clipboard; pasted text is converted back before it is inserted. Cut and paste
 * record their edit in the document's history, reset the search and then place the caret.
 */
#include "gui/texttools/ClipboardCommands.h"

#include "core/clipboard/ClipboardText.h"
#include "core/document/FieldText.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/Clipboard.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Platform.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QTextCursor>

#include <utility>

namespace {

std::string selectedText(const LimitedTextBox &box)
{
    return box.fileText().substr(std::size_t(box.fileSelectionStart()),
                                 std::size_t(box.fileSelectionLength()));
}

// The clipboard gets the wrapped lines joined by CR LF, as they were made.
QString clipboardText(const std::string &fileText)
{
    return ControlText::toControlText(fileText).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The position is converted against the box's present text, so this must run after an edit, not
// before it.
void putCaret(LimitedTextBox &box, int filePosition)
{
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(ControlText::toControlPosition(box.fileText(), filePosition));
    box.setTextCursor(cursor);
}

} // namespace

ClipboardCommands::ClipboardCommands(ProgramState &state, Platform &platform)
    : m_state(state), m_platform(platform)
{
}

// The connections end with the window but use this object, which must therefore live at least as
// long. The command is captured under a new name because a structured binding cannot be captured
// directly in C++17.
void ClipboardCommands::connectEditItems(QObject *window, const EditItems &items,
                                         const std::function<LimitedTextBox &()> &box)
{
    const std::pair<QAction *, void (ClipboardCommands::*)(LimitedTextBox &)> commands[] = {
        {items.selectAll, &ClipboardCommands::selectAll},
        {items.copy, &ClipboardCommands::copy},
        {items.cut, &ClipboardCommands::cut},
        {items.paste, &ClipboardCommands::paste},
    };
    for (const auto &[item, command] : commands)
        QObject::connect(item, &QAction::triggered, window,
                         [this, box, command = command] { (this->*command)(box()); });
}

void ClipboardCommands::selectAll(LimitedTextBox &box)
{
    box.selectFileRange(0, ClipboardText::selectAllLength(box.fileText()));
}

void ClipboardCommands::copy(LimitedTextBox &box)
{
    copyWrapped(m_platform.clipboard, FieldText::trimBlanks(selectedText(box)));
}

void ClipboardCommands::copyWrapped(Clipboard &clipboard, const std::string &text)
{
    if (!text.empty())
        clipboard.setText(
            clipboardText(ClipboardText::wrapForClipboard(text, ClipboardText::copyBreakLength)));
}

// Start and length are read once, before the edit can move the selection.
void ClipboardCommands::cut(LimitedTextBox &box)
{
    const int start = box.fileSelectionStart();
    const int length = box.fileSelectionLength();
    if (length == 0)
        return;
    const std::string lines = ClipboardText::forClipboard(selectedText(box), ClipboardText::cutBreakLength);
    // A selection that leaves nothing for the clipboard also stays in the text.
    if (lines.empty())
        return;
    m_platform.clipboard.setText(clipboardText(lines));
    m_state.document.history().recordAs(QStringLiteral("Cut"), [&box, start, length] {
        box.editFileText(ClipboardText::removeSelection(box.fileText(), start, length));
    });
    putCaret(box, start);
    // The text has changed, so a place remembered by the search may no longer fit it.
    m_state.search.reset();
}

void ClipboardCommands::paste(LimitedTextBox &box)
{
    const std::string before = box.fileText();
    const int start = box.fileSelectionStart();
    // Only the start of the selection is passed on, so pasting inserts there and does not replace
    // the selected text. A result without a value leaves the text, the history and the search
    // alone.
    const auto after = ClipboardText::paste(
        before, start, ControlText::toFileText(m_platform.clipboard.text()), box.maxFileLength());
    if (!after)
        return;
    m_state.search.reset();
    m_state.document.history().recordAs(QStringLiteral("Paste"),
                                        [&box, &after] { box.editFileText(*after); });
    // The caret lands behind the inserted text: a start of 40 and growth from 100 to 112
    // characters give 52.
    putCaret(box, start + int(after->size() - before.size()));
}
