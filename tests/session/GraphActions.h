#pragma once

#include "session/DocumentModel.h"
#include "session/EditedText.h"

#include <QPointer>

#include <string>
#include <vector>

class EightBitLineEdit;
class ProjectionGraphWindow;
struct SessionContext;

// The projection graph, a window beside the main window: bar heights by their arrows, which go
// into the document at once, and the graph's texts, which its Exit and every Save keep and its
// close box throws away since then. It may stay open while the user works elsewhere.
class GraphActions
{
public:
    explicit GraphActions(SessionContext &context) : m_context(context) {}

    // Opens the graph or goes back to it, works in it, and leaves it open or closes it.
    void work();
    // New and Open fill an open graph from the new document; what was typed in it is gone.
    void documentReplaced();
    // A save of any kind takes the open graph's texts into the document first.
    void documentSaved();
    bool isOpen() const;
    // The model as the document holds it: with the texts typed in the open graph, which are the
    // document's at once, though its close box may take them back.
    DocumentModel documentAsHeld() const;

private:
    // A text of the graph: its box, the field that Exit copies it into, what the box holds.
    struct GraphText
    {
        EightBitLineEdit *box;
        std::string &field;
        EditedText edited;
    };

    void open();
    void takeTextsFromDocument();
    void step();
    void leave();
    void keepTexts();

    SessionContext &m_context;
    QPointer<ProjectionGraphWindow> m_graph;
    std::vector<GraphText> m_texts;
};
