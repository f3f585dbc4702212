#pragma once

class GraphActions;
class ItemListActions;
class LimitedTextBox;
class QAction;
struct DocumentModel;
struct SessionContext;

// What the user does in the main window: switching views, writing in the section boxes and the
// title box, Cut and Paste, the sliders, the colour and company, Find, New and Open.
class MainWindowActions
{
public:
    MainWindowActions(SessionContext &context, ItemListActions &itemLists, GraphActions &graph)
        : m_context(context), m_itemLists(itemLists), m_graph(graph)
    {
    }

    void switchView();
    void editSectionText();
    void useClipboard();
    void editTitle();
    void moveSectionSlider();
    void moveRatingSlider();
    void chooseColour();
    void enterCompany();
    void findFirst();
    void findNext();
    void newDocument();
    // Opens one of the files saved earlier in the session.
    void openSavedFile();

private:
    // 1 to 6 for the text view shown, 0 for the main view.
    int shownSection() const;
    // 0 returns to the main view.
    void openView(int section);
    // The section of the text view shown, opening one when none is.
    int someTextView();
    // New and Open ask first whether to save changes. The user says Yes (and names the file
    // if it has no name yet), No, or now and then Cancel; true unless Cancel.
    bool answerSavePrompt(const char *command);
    void documentReplaced(const DocumentModel &document);
    // A match in an item list opens the item-list editor, where the user goes on working.
    void search(QAction *command);

    SessionContext &m_context;
    ItemListActions &m_itemLists;
    GraphActions &m_graph;
};
