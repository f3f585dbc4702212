#pragma once

#include "session/DocumentModel.h"

#include <QMetaObject>

#include <vector>

class GraphActions;
struct SessionContext;

// Undo and Redo with their keys where the focus is in the main window. Every other action of the
// session is one step of the model: the records before and after it are kept on a stack, and
// undoing it (with as many presses as the history made steps of it) must give back exactly the
// record before it, as redoing it must give back the record after it.
class HistoryActions
{
public:
    HistoryActions(SessionContext &context, GraphActions &graph) : m_context(context), m_graph(graph) {}

    // Around every action of the session: the session's clock moves a second before each.
    void beforeAction();
    void afterAction();
    void undo();
    void redo();
    // The document was replaced outside an action (a save opened in a fresh window).
    void historyReplaced();

private:
    struct Step
    {
        DocumentModel modelBefore;
        DocumentModel modelAfter;
        std::vector<unsigned char> recordBefore;
        std::vector<unsigned char> recordAfter;
        int presses = 0;
    };

    // Undoes the last step of `from` (or redoes it) and keeps it on `to`.
    void replay(std::vector<Step> &from, std::vector<Step> &to, bool undoing);
    int historyIndex();
    std::vector<unsigned char> recordBytes();
    // Presses the key where the user's keys go in the main window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers);
    // Checks the record against the one the step kept, and takes that step's model.
    void expectRecord(const std::vector<unsigned char> &kept, const DocumentModel &model, const char *after);

    SessionContext &m_context;
    GraphActions &m_graph;
    std::vector<Step> m_done;
    std::vector<Step> m_undone;
    Step m_current;
    int m_indexBefore = 0;
    bool m_replaced = false;
    bool m_inHistoryAction = false;
    QMetaObject::Connection m_replacement;
};
