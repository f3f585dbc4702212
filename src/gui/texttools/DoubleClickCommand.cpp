/*
 * Classifies the text that a double click selected and acts on the kind found, asking the user
 * before a program is started, a file is opened or a word is searched for. Programs are started
 * here, while opening files and searching are handed to the caller's followers. Each kind also
 * decides whether the selection is cleared or left standing.
 */
#include "gui/texttools/DoubleClickCommand.h"

#include "gui/document/MainWindowInterface.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/ProgramStarter.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QFileInfo>
#include <QStringList>
#include <QTextCursor>

namespace {

// Setting the position without keeping the anchor collapses the selection. The caret goes to its
// start, whichever end it was at.
void clearSelection(LimitedTextBox &box)
{
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(cursor.selectionStart());
    box.setTextCursor(cursor);
}

// Only Yes counts as consent; No, Cancel and a closed question are all refusals.
bool asked(Platform &platform, const std::string &question, MessageIcon icon, MessageButtons buttons)
{
    return platform.dialogs.message(ControlText::toControlText(question), icon, buttons) ==
           MessageAnswer::Yes;
}

// The main window is minimised before the start, and a failed start brings it back maximised
// before the message appears. After a refusal or a successful start the selection stays.
void runProgram(MainWindowInterface &main, Platform &platform, LimitedTextBox &box,
                const DoubleClickAction &action)
{
    if (!asked(platform, action.question, MessageIcon::Question, MessageButtons::YesNoCancel))
        return;
    QStringList arguments;
    for (const std::string &argument : action.arguments)
        arguments << ControlText::toControlText(argument);
    main.widget().showMinimized();
    if (platform.starter.start(ControlText::toControlText(action.program), arguments))
        return;
    main.widget().showMaximized();
    platform.dialogs.message(QStringLiteral("could not run program"), MessageIcon::None, MessageButtons::Ok);
    clearSelection(box);
}

} // namespace

void DoubleClickCommand::run(MainWindowInterface &main, Platform &platform, LimitedTextBox &box,
                             DoubleClickAction::Window window, const Followers &followers)
{
    const std::string selected =
        box.fileText().substr(std::size_t(box.fileSelectionStart()), std::size_t(box.fileSelectionLength()));
    const DoubleClickAction action = classifyDoubleClick(selected, window);
    switch (action.kind) {
    case DoubleClickAction::Kind::Blank:
        platform.dialogs.message(QStringLiteral("Link Not Found"), MessageIcon::None, MessageButtons::Ok);
        clearSelection(box);
        return;
    case DoubleClickAction::Kind::EmptyRunLink:
        return;
    case DoubleClickAction::Kind::NoWord:
        clearSelection(box);
        return;
    case DoubleClickAction::Kind::RunLink:
        runProgram(main, platform, box, action);
        return;
    case DoubleClickAction::Kind::FileLink:
        // The file is looked for before the question, so the user is never asked about a link that
        // leads nowhere.
        if (!QFileInfo::exists(ControlText::toControlText(action.path))) {
            platform.dialogs.message(QStringLiteral("Link Not Found"), MessageIcon::None, MessageButtons::Ok);
            clearSelection(box);
            return;
        }
        if (!asked(platform, action.question, MessageIcon::Question, MessageButtons::YesNoCancel))
            return;
        followers.openFile(ControlText::toControlText(action.path));
        return;
    case DoubleClickAction::Kind::WordSearch: {
        const bool yes = asked(platform, action.question, MessageIcon::None, MessageButtons::YesNo);
        // Cleared whatever the answer, and before the search: a search that selects its match
        // would lose that selection if this came later.
        clearSelection(box);
        if (!yes)
            return;
        followers.findFirst(action.word);
        return;
    }
    }
}
