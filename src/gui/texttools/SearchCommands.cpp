/*
 * Runs the search through the document, with its word and position held in the program's shared
 * state rather than here. A search is begun with a word, advanced by nextMatch and then displayed
 * by showMatch, which needs a found match. findFirst and findNext chain these steps, and a caller
 * can also take them singly.
 */
#include "gui/texttools/SearchCommands.h"

#include "core/document/ShownDocument.h"
#include "core/search/DocumentSearch.h"
#include "core/search/SearchableTexts.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/widgets/LimitedTextBox.h"

SearchCommands::SearchCommands(MainWindowInterface &main, Platform &platform)
    : m_main(main), m_platform(platform)
{
}

// The previous search text is offered as the default answer, converted for the dialog and back
// again.
bool SearchCommands::startSearch()
{
    const SearchState &search = m_main.state().search;
    return startSearch(ControlText::toFileText(m_platform.dialogs.input(
        QStringLiteral("Find"), QStringLiteral("Find"), ControlText::toControlText(search.text))));
}

bool SearchCommands::startSearch(const std::string &word)
{
    return DocumentSearch::begin(m_main.state().search, word);
}

SearchCommands::Step SearchCommands::nextMatch()
{
    ProgramState &state = m_main.state();
    if (state.search.text.empty()) {
        m_platform.dialogs.message(QStringLiteral("Do Findfirst first"), MessageIcon::Exclamation,
                                   MessageButtons::Ok);
        return Step::NoSearch;
    }
    // The document is fetched anew for each step, so edits made between two steps are searched
    // too.
    const ShownDocument shown = m_main.shownDocument();
    if (DocumentSearch::step(state.search, SearchableTexts(shown, state.document.record())))
        return Step::Found;
    m_platform.dialogs.message(QStringLiteral("No more were found"), MessageIcon::Information,
                               MessageButtons::Ok);
    return Step::NotFound;
}

void SearchCommands::showMatch()
{
    ProgramState &state = m_main.state();
    const int section = state.search.section;
    // Sections from 7 up open in the item-list editor, and a text view is closed first. Lower
    // sections are shown with the match selected, its length being that of the search text.
    if (section >= 7) {
        if (m_main.isTextViewOpen())
            m_main.returnToMainView();
        m_main.openItemListAtMatch(section);
        return;
    }
    m_main.showSectionFromMainView(section, DocumentSearch::matchStart(state.search),
                                   int(state.search.text.size()));
}

void SearchCommands::findFirst()
{
    if (startSearch())
        findNext();
}

void SearchCommands::findFirst(const std::string &word)
{
    if (startSearch(word))
        findNext();
}

void SearchCommands::findNext()
{
    const Step step = nextMatch();
    if (step == Step::NoSearch)
        return;
    // Posted after an unsuccessful step as well, but not when there was no search text, and before
    // the match is shown.
    m_main.postRequest(Request());
    if (step == Step::Found)
        showMatch();
}
