#pragma once

#include "core/document/ShownDocument.h"
#include "core/scaling/WindowScaling.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/DocumentField.h"
#include "gui/document/DocumentWindow.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/mainwindow/ConfidencePanel.h"
#include "gui/mainwindow/MainWindowMenu.h"
#include "gui/mainwindow/SectionViews.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class ConfidencePanel;
class HelpWindow;
class NewsStoryWindow;
class ProjectionGraphWindow;
class WordListDialog;
class SectionViews;
class EightBitLineEdit;
class LimitedTextBox;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
struct ProjectRecord;
class ClipboardCommands;
class SearchCommands;
class ToneWordIndicator;
class WindowGround;
struct Platform;
struct ProgramState;

// The main window: the document's header, the overview and the text views of sections 1 to 6.
class MainWindow : public QMainWindow, public DocumentWindow, public MainWindowInterface
{
    Q_OBJECT

public:
    MainWindow(ProgramState &state, Platform &platform, QWidget *parent = nullptr);
    ~MainWindow() override;

    QWidget &widget() override { return *this; }
    ProgramState &state() override { return m_state; }

    // The document as the window shows it: a view of the record.
    ShownDocument shownDocument() const override;

    // What the document asks of the window.
    void leaveTextView() override;
    void turnChartOff() override;
    // Shows the whole record, as when it has been replaced; one field as it changes.
    void showRecord();
    void showField(DocumentField field, int number);

    // The text views.
    bool isTextViewOpen() const override;
    // Opens the view of a section (1 for the Idea view) from the main view, with the given range
    // of its text selected.
    void showSectionText(int section, int selectionStart, int selectionLength) override;
    void returnToMainView() override;
    void showSectionFromMainView(int section, int selectionStart, int selectionLength) override;
    // Sections 7 and 8 are edited in the item-list editor, shown modally.
    void openItemList(int section) override;
    void openItemListAtMatch(int section) override;

    // The byline shows an owner's name being typed, until the preview ends.
    void previewByline(const QString &ownerName) override;
    void endBylinePreview() override;

    // Control has come back: runs the activation handling unless a modal window still holds
    // control or the program is ending.
    void controlReturned() override;
    // A modal window asks for something to be done once it has closed.
    void postRequest(Request request) override { m_request = std::move(request); }
    // Opens a file named from outside (command line, another start, a drop) as Open does, with
    // its prompt, checks and messages but no dialog. Files that arrive while a modal window is
    // open wait, in order, until it has closed and its own request has run.
    void openFromOutside(const QString &path);
    // Another start of the program: comes forward as the window was.
    void comeForward();

    // The two windows that stand beside this one: each is loaded afresh when it opens after
    // having been closed, and brought forward; null while closed.
    ProjectionGraphWindow &showGraph();
    HelpWindow &showHelp();
    HelpWindow &showGraphHelp();
    ProjectionGraphWindow *graphWindow() const;
    HelpWindow *helpWindow() const;

    // The controls the user edits, by their role; a section's box and the title box are made
    // when first asked for.
    LimitedTextBox *sectionText(int section); // 1..6
    EightBitLineEdit *titleBox();
    QScrollBar *ratingSlider() const;
    // The confidence slider of the open text view.
    QScrollBar *sectionSlider() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The makers of the controls also hand those of the confidence panel and the views over.
    void createHeader(QWidget *client, ConfidencePanel::Controls &panel);
    void createSectionButtons(QWidget *client, ConfidencePanel::Controls &panel);
    void createTextViews(QWidget *client, ConfidencePanel::Controls &panel, SectionViews::Controls &views);
    void stackControls();
    // The views' controls that the window keeps too.
    void giveViewsTheirControls(SectionViews::Controls &views) const;
    LimitedTextBox *makeSectionTextBox(int section);
    EightBitLineEdit *makeTitleBox();
    void createMenus(ConfidencePanel::Controls &panel);
    // Tab in reading order; a text view's own controls first. Again for each box made later.
    void orderTabs();
    void addShortcuts();
    void connectControls();

    QPushButton *sectionButton(int section) const; // 2..7
    void showSectionName(int section, const QString &caption);
    // New and Open: the document's background colour.
    void applyBackground();
    void switchChart();

    void chooseBackground(int colourNumber);
    void toggleTextBoxColours();
    void askCompanyName();
    void readColorFile();
    void showHistory();
    void textKeyPressed(QKeyEvent *event);
    void textDoubleClicked(LimitedTextBox *box);
    void findFirst();
    // What the main window does when control comes back to it from one of the program's own
    // windows.
    void activationHandling();
    void openPendingFiles();
    template <typename Window> void showModal(Window &window);
    void showItemListEditor(int section, ItemListEditor::Opening opening);
    void showWordList();
    HelpWindow &loadHelp();

    static constexpr int titleTypingLimit = 30;

    ProgramState &m_state;
    Platform &m_platform;
    // As the window was scaled when it loaded; a section text box made later is scaled the same.
    const WindowScaling m_scaling;
    const double m_twipsPerPixel;
    std::unique_ptr<SearchCommands> m_searchCommands;
    std::unique_ptr<ClipboardCommands> m_clipboardCommands;
    std::unique_ptr<ToneWordIndicator> m_toneWords;
    Request m_request;

    // Files from outside, kept apart from the requests and the search's hand-over.
    std::deque<QString> m_pendingOpens;
    bool m_openingPending = false;
    bool m_closing = false;
    // The sliders and the chart, with their controls.
    ConfidencePanel *m_confidence = nullptr;
    // The main view and the text views, whose boxes are made when first needed: start-up would
    // otherwise wait for six hidden text layouts and the fonts they load.
    std::unique_ptr<SectionViews> m_views;

    // The controls, as designed; their object names are in MainWindowNames.
    QLabel *m_sectionNameLabel = nullptr;
    QLabel *m_companyLabel = nullptr;
    QLabel *m_companyBar = nullptr;
    QLabel *m_reviewLabel = nullptr;
    QLabel *m_bylineLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_sectionTitleLabel = nullptr;
    QLabel *m_toneWordLabel = nullptr;
    QPushButton *m_ideaButton = nullptr;
    // Sections 2 to 7.
    std::array<QPushButton *, 6> m_sectionButtons{};
    // These two only hold their captions; the Window menu reaches what they did.
    QPushButton *m_storyButton = nullptr;
    QPushButton *m_graphButton = nullptr;
    QFrame *m_firstSectionsFrame = nullptr;
    QFrame *m_laterSectionsFrame = nullptr;

    MainWindowMenu m_menu;

    // Modal windows built at their first opening and kept, hidden, between openings, each
    // opening loading them afresh; owned here and gone before the commands they use.
    std::unique_ptr<ItemListEditor> m_itemListEditor;
    std::unique_ptr<WordListDialog> m_wordList;
    std::unique_ptr<NewsStoryWindow> m_story;

    // Windows of their own (no parent, so the window manager does not keep them above this
    // one), owned here and gone before this window's controls.
    std::unique_ptr<ProjectionGraphWindow> m_graph;
    std::unique_ptr<HelpWindow> m_help;
};
