#pragma once

#include "session/GraphActions.h"
#include "session/HistoryActions.h"
#include "session/ItemListActions.h"
#include "session/MainWindowActions.h"
#include "session/NameWindowActions.h"

#include <functional>
#include <vector>

struct SessionContext;

// Chooses what the user does next, does it, and checks what must hold after anything the user
// does.
class SessionActions
{
public:
    explicit SessionActions(SessionContext &context);

    void performOne();
    // Saves as the user does (naming the file when the document is untitled), opens the file
    // in a fresh run of the program and compares it with the model; then the session goes on
    // in one of the two windows.
    void saveAndReopen();

private:
    struct Choice
    {
        int weight;
        std::function<void()> action;
    };

    void checkAfterAction(std::size_t messagesBefore);

    SessionContext &m_context;
    ItemListActions m_itemLists;
    GraphActions m_graph;
    MainWindowActions m_mainWindow;
    NameWindowActions m_nameWindows;
    HistoryActions m_history;
    std::vector<Choice> m_choices;
    int m_totalWeight = 0;
};
