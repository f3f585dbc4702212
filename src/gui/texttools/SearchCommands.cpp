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

bool SearchCommands::startSearch()
{
    ProgramState &state = m_main.state();
    std::string entry;
    if (state.handoverFlag) {
        state.handoverFlag = false;
        entry = state.handoverText;
    } else {
        entry = ControlText::toFileText(m_platform.dialogs.input(
            QStringLiteral("Find"), QStringLiteral("Find"), ControlText::toControlText(state.search.text)));
    }
    return DocumentSearch::begin(state.search, entry);
}

SearchCommands::Step SearchCommands::nextMatch()
{
    ProgramState &state = m_main.state();
    if (state.search.text.empty()) {
        m_platform.dialogs.message(QStringLiteral("Do Findfirst first"), MessageIcon::Exclamation,
                                   MessageButtons::Ok);
        return Step::NoSearch;
    }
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
    if (m_main.isTextViewOpen())
        m_main.returnToMainView();
    const int section = state.search.section;
    if (section >= 7) {
        state.openedBySearch = true;
        m_main.openItemList(section);
        return;
    }
    m_main.showSectionText(section, DocumentSearch::matchStart(state.search), int(state.search.text.size()));
}

void SearchCommands::findFirst()
{
    if (startSearch())
        findNext();
}

void SearchCommands::findNext()
{
    const Step step = nextMatch();
    if (step == Step::NoSearch)
        return;
    m_main.postRequest(Request::None);
    if (step == Step::Found)
        showMatch();
}
