#pragma once

#include "core/document/ShownDocument.h"
#include "gui/document/DocumentWindow.h"
#include "gui/widgets/LazyControl.h"
#include "core/scaling/WindowScaling.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class ConfidenceChart;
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
class MainWindow : public QMainWindow, public DocumentWindow
{
    Q_OBJECT

public:
    MainWindow(ProgramState &state, Platform &platform, QWidget *parent = nullptr);
    ~MainWindow() override;

    SearchCommands &searchCommands() { return *m_searchCommands; }
    ClipboardCommands &clipboardCommands() { return *m_clipboardCommands; }
    // Sections 7 and 8 are edited in the item-list editor, shown modally.
    void openItemList(int section);
    // The box the Edit menu's clipboard commands work on.
    LimitedTextBox *shownTextBox() const;

    // The text views.
    bool isTextViewOpen() const;
    void openIdeaView();
    void openSectionView(int section);
    void returnToMainView();
    void leaveTextView() override;
    // A section's text box, made if it has not been yet (1..6).
    LimitedTextBox *sectionTextBox(int section) const;
    // The box if it has been made, or nullptr.
    LimitedTextBox *madeSectionTextBox(int section) const;
    bool isSectionTextShown(int section) const;
    // A section's text as the file stores it; a box not made yet holds no text.
    std::string sectionFileText(int section) const;
    // Sets a section's text; an empty text makes no box.
    void setSectionFileText(int section, const std::string &fileText);
    // The project title, which the title box holds once it is made and ideatitle shows always.
    std::string projectTitleFileText() const;
    void setProjectTitle(const std::string &fileText);
    QPushButton *sectionButton(int section) const;     // 2..6, and 7 for Command8
    // A section's name as a title, for screen readers: "Idea", or the button's caption without "&".
    QString sectionTitle(int section) const;
    // The section boxes and the section slider are named after the sections they hold.
    void nameSectionControls();

    // The document as the window shows it now.
    ShownDocument shownDocument() const;

    // Copying the control-held fields between the controls and the record.
    void collectControlFields(ProjectRecord &record) override;
    void distributeControlFields();
    void showRecord() override;
    void showNewDocument() override;
    void showOverallConfidence();

    // Stores a section's confidence as a slider set it, with its chart bars and the overall value.
    void storeConfidence(int section, int value);
    // A section name shown in Label3 (and the confidence caption that follows it).
    void setLabel3Caption(const QString &caption);
    // Removes every "&" from Label3 and shows the result as the section title.
    void applyTitleStep(bool showTitle);
    ProgramState &state() { return m_state; }

    // The chart of confidences, on and off with menuconfidence.
    bool isChartShown() const;
    void switchChart();
    void turnChartOff() override;
    void showAllBars();
    void showConfidenceBars();

    // New and Open: the document's background colour.
    void applyBackground();
    // The client area under the controls, which shows the background colour.
    WindowGround *ground() const;

    // What the main window does when control comes back to it from one of the program's own
    // windows. Message and input boxes, and switching in from another program, are not such
    // returns: the focus stays where the user works.
    void activationHandling();
    // A modeless window of ours has closed.
    void modelessWindowClosed();
    // A modal window asks for something to be done once it has closed.
    void postRequest(const QString &word) { m_request = word; }
    QString request() const { return m_request; }
    // Opens a file named from outside (command line, another start, a drop) as Open does, with
    // its prompt, checks and messages but no dialog. Files that arrive while a modal window is
    // open wait, in order, until it has closed and its own request has run.
    void openFromOutside(const QString &path);
    // Another start of the program: comes forward as the window was.
    void comeForward();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
        *Label11, *Label12, *Label17, *ideatitle, *sectiontitle, *hitword;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10;
    QFrame *Frame1, *Frame2;
    // Made when first asked for: start-up would otherwise wait for six hidden text layouts and
    // the fonts they load.
    LazyControl<LimitedTextBox> Text1, Text2, Text3, Text4, Text5, Text6;
    LazyControl<EightBitLineEdit> Text7;
    QScrollBar *HScroll1, *HScroll2;
    ConfidenceChart *Picture1;

    QAction *menunew, *MENUOPEN, *menusave, *menusaveas, *menuhistory, *menucompany, *menuyourname,
        *menureview, *menumessage, *menutextbox, *menuprintit, *menuexit;
    QMenu *menucolor;
    std::array<QAction *, 15> menucolor2{}; // indices 0..7 and 14
    QAction *menufind, *menufindnext, *menuwordlist, *menuselectall, *menucopy, *menupaste, *menucut,
        *menubutton;
    QAction *menunews, *menuprojs, *menublackboard, *menuconfidence;
    QAction *menutodo, *menuhelp;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createHeader(QWidget *client);
    void createSectionButtons(QWidget *client);
    void createTextViews(QWidget *client);
    void stackControls();
    LimitedTextBox *makeSectionTextBox(int section);
    const LazyControl<LimitedTextBox> &lazySectionTextBox(int section) const;
    EightBitLineEdit *makeTitleBox();
    void createMenus();
    void addShortcuts();
    void connectControls();

    void positionSectionSlider(int section);
    void setClipboardItemsEnabled(bool enabled);
    void sectionSliderChanged(int value);
    void ratingSliderChanged(int value);
    void chooseBackground(int colourNumber);
    void toggleTextBoxColours();
    void askCompanyName();
    void setCompany(const QString &company);
    void readColorFile();
    void showHistory();
    void textKeyPressed(QKeyEvent *event);
    void textDoubleClicked(LimitedTextBox *box);
    void focusIdeaTitle();
    void openPendingFiles();
    // Open, or the file a link or the history handed over.
    void openDocument();
    template <typename Window> void showModal(Window &window);

    static constexpr int titleTypingLimit = 30;

    ProgramState &m_state;
    Platform &m_platform;
    // As the window was scaled when it loaded; a section text box made later is scaled the same.
    const WindowScaling m_scaling;
    const double m_twipsPerPixel;
    std::unique_ptr<SearchCommands> m_searchCommands;
    std::unique_ptr<ClipboardCommands> m_clipboardCommands;
    std::unique_ptr<ToneWordIndicator> m_toneWords;
    bool m_sectionEntry = false; // set while a text view positions the confidence slider
    // A rating outside 0..100 read from a file goes back into the file as it was until the
    // user moves the slider, which can only show 0..100.
    std::int16_t m_ratingAsRead = 100;
    bool m_ratingMoved = true;
    QString m_request;
    // Files from outside, kept apart from the requests and the search's hand-over.
    std::deque<QString> m_pendingOpens;
    bool m_openingPending = false;
    bool m_closing = false;
};
