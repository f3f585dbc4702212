#include "gui/mainwindow/MainWindow.h"

#include "core/colours/ColorFile.h"
#include "core/colours/ColorFileFormat.h"
#include "core/document/DefaultTexts.h"
#include "core/document/FieldText.h"
#include "core/document/FileNames.h"
#include "core/sections/Sections.h"
#include "core/words/ToneWordIndicator.h"
#include "gui/dialogs/ButtonNamesDialog.h"
#include "gui/dialogs/HistoryDialog.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/dialogs/OwnerNameDialog.h"
#include "gui/dialogs/ReviewDialog.h"
#include "gui/dialogs/WordListDialog.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/ConfidencePanel.h"
#include "gui/mainwindow/MainWindowNames.h"
#include "gui/mainwindow/SectionViews.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/platform/UserFiles.h"
#include "gui/printing/PrintCommand.h"
#include "gui/texttools/ClipboardCommands.h"
#include "gui/texttools/DoubleClickCommand.h"
#include "gui/texttools/SearchCommands.h"
#include "gui/views/BlackboardWindow.h"
#include "gui/views/ConfidenceChart.h"
#include "gui/views/HelpWindow.h"
#include "gui/views/MessageSignWindow.h"
#include "gui/views/NewsStoryWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/widgets/WindowColours.h"
#include "gui/widgets/WindowGround.h"
#include "gui/widgets/WindowScaler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>

#include <utility>

namespace Names = MainWindowNames;

namespace {

// Counted in characters of the typed answer, because askCompanyName cuts before it converts to
// file text.
constexpr int companyLimit = 32;

// A window that has been closed is unloaded: the next opening loads it afresh.
template <typename Window> Window *loaded(const std::unique_ptr<Window> &window)
{
    return window && window->isVisible() ? window.get() : nullptr;
}

QString fromFile(const std::string &text)
{
    return ControlText::toControlText(text);
}

std::string toFile(const QString &text)
{
    return ControlText::toFileText(text);
}

} // namespace

MainWindow::MainWindow(ProgramState &state, Platform &platform, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_platform(platform),
      m_scaling(state.screenWidth, state.screenHeight), m_twipsPerPixel(platform.screen.twipsPerPixel()),
      m_searchCommands(std::make_unique<SearchCommands>(*this, platform)),
      m_clipboardCommands(std::make_unique<ClipboardCommands>(state, platform)),
      m_toneWords(std::make_unique<ToneWordIndicator>())
{
    setObjectName(QString::fromLatin1(Names::window));
    setWindowTitle(QStringLiteral("Tallowby  1.2"));
    auto *client = new WindowGround(this);
    client->setObjectName(QString::fromLatin1(Names::client));
    setCentralWidget(client);
    WindowScaler::design(this, QRect(0, 0, 9465, 6525), 8.25);
    // Scaled once before the controls are made, so they are made in the window's scaled font
    // rather than changed to it: a text box lays its text out again in every font it is given.
    WindowScaler::scale(this, m_scaling, m_twipsPerPixel);

    ConfidencePanel::Controls panel;
    SectionViews::Controls views;
    createHeader(client, panel);
    panel.chart = new ConfidenceChart(client);
    createSectionButtons(client, panel);
    createTextViews(client, panel, views);
    stackControls();
    createMenus(panel);
    giveViewsTheirControls(views);
    m_confidence = new ConfidencePanel(m_state, panel, this);
    m_views = std::make_unique<SectionViews>(
        m_state, *m_confidence, views, [this](int section) { return makeSectionTextBox(section); },
        [this] { return makeTitleBox(); });
    addShortcuts();
    connectControls();
    orderTabs();
    FocusRing::follow(*this);
    // The main view starts on the Idea button: a slider that took the focus would change the
    // rating at the next arrow or page key.
    m_ideaButton->setFocus();
    setAcceptDrops(true);

    WindowScaler::scale(this, m_scaling, m_twipsPerPixel);
    m_confidence->takeFullLength();

    // No section box is made yet: each takes the Textbox Color option as it stands when it is.
    readColorFile();
    applyBackground();

    Document &document = m_state.document;
    connect(&document, &Document::documentReplaced, this, &MainWindow::showRecord);
    connect(&document, &Document::fieldChanged, this, &MainWindow::showField);
    showRecord();
    document.setChanged(false);
    document.attach(*this, platform.dialogs);
}

MainWindow::~MainWindow()
{
    // Closed while this window can still be told of it.
    m_closing = true;
    m_state.document.detach(*this);
    m_graph.reset();
    m_help.reset();
    m_itemListEditor.reset();
    m_wordList.reset();
    m_story.reset();
}

ProjectionGraphWindow *MainWindow::graphWindow() const
{
    return loaded(m_graph);
}

HelpWindow *MainWindow::helpWindow() const
{
    return loaded(m_help);
}

ProjectionGraphWindow &MainWindow::showGraph()
{
    if (!m_graph) {
        m_graph = std::make_unique<ProjectionGraphWindow>(*this, m_platform);
        connect(m_graph.get(), &ProjectionGraphWindow::helpWanted, this, [this] { showGraphHelp(); });
    }
    // Closed, it is kept built; every opening loads it from the document afresh.
    if (!graphWindow())
        m_graph->load();
    m_graph->bringForward();
    return *m_graph;
}

HelpWindow &MainWindow::loadHelp()
{
    if (!helpWindow())
        m_help = std::make_unique<HelpWindow>(*this, m_platform);
    return *m_help;
}

HelpWindow &MainWindow::showHelp()
{
    HelpWindow &help = loadHelp();
    help.bringForward();
    return help;
}

HelpWindow &MainWindow::showGraphHelp()
{
    HelpWindow &help = loadHelp();
    help.turnToGraphPage();
    help.bringForward();
    return help;
}

void MainWindow::connectControls()
{
    connect(m_ideaButton, &QPushButton::clicked, this, [this] {
        if (m_views->isTextViewOpen())
            m_views->returnToMainView();
        else
            m_views->openIdeaView();
    });
    for (int section = 2; section <= 6; ++section)
        connect(sectionButton(section), &QPushButton::clicked, this,
                [this, section] { m_views->openSectionView(section); });
    connect(m_confidence, &ConfidencePanel::chartSwitchAsked, this, &MainWindow::switchChart);

    connect(m_menu.newItem, &QAction::triggered, &m_state.document, &Document::newDocument);
    connect(m_menu.openItem, &QAction::triggered, &m_state.document, &Document::open);
    connect(m_menu.saveItem, &QAction::triggered, &m_state.document, &Document::saveFromMenu);
    connect(m_menu.saveAsItem, &QAction::triggered, &m_state.document, &Document::saveAsFromMenu);
    connect(m_menu.exitItem, &QAction::triggered, this, &QWidget::close);
    connect(m_menu.historyItem, &QAction::triggered, this, &MainWindow::showHistory);
    connect(m_menu.findItem, &QAction::triggered, this, &MainWindow::findFirst);
    connect(m_menu.findNextItem, &QAction::triggered, this, [this] { m_searchCommands->findNext(); });
    connect(m_menu.wordListItem, &QAction::triggered, this, &MainWindow::showWordList);
    m_clipboardCommands->connectEditItems(
        this, {m_menu.selectAllItem, m_menu.copyItem, m_menu.cutItem, m_menu.pasteItem},
        [this]() -> LimitedTextBox & { return *m_views->shownTextBox(); });
    connect(m_sectionButtons[5], &QPushButton::clicked, this, [this] { openItemList(7); });
    connect(m_menu.todoItem, &QAction::triggered, this, [this] { openItemList(8); });
    connect(m_menu.buttonNamesItem, &QAction::triggered, this, [this] {
        ButtonNamesDialog names(*this, m_platform, this);
        showModal(names);
    });
    connect(m_menu.ownerNameItem, &QAction::triggered, this, [this] {
        OwnerNameDialog owner(*this, m_platform, this);
        showModal(owner);
    });
    connect(m_menu.printItem, &QAction::triggered, this, [this] { PrintCommand::run(*this, m_platform); });
    connect(m_menu.storyItem, &QAction::triggered, this,
            [this] { NewsStoryWindow::storyCommand(*this, m_platform, m_story); });
    connect(m_storyButton, &QPushButton::clicked, this,
            [this] { NewsStoryWindow::storyCommand(*this, m_platform, m_story); });
    connect(m_menu.graphItem, &QAction::triggered, this, [this] { showGraph(); });
    connect(m_graphButton, &QPushButton::clicked, this, [this] { showGraph(); });
    connect(m_menu.helpItem, &QAction::triggered, this, [this] { showHelp(); });
    connect(m_menu.blackboardItem, &QAction::triggered, this, [this] {
        BlackboardWindow board(m_state, m_platform, this);
        showModal(board);
    });
    connect(m_menu.messageItem, &QAction::triggered, this, [this] {
        MessageSignWindow sign(m_state, m_platform, this);
        showModal(sign);
    });
    connect(m_menu.reviewItem, &QAction::triggered, this, [this] {
        ReviewDialog review(*this, m_platform, this);
        showModal(review);
    });
    connect(m_menu.companyItem, &QAction::triggered, this, &MainWindow::askCompanyName);
    connect(m_menu.textBoxColourItem, &QAction::triggered, this, &MainWindow::toggleTextBoxColours);
}

// The window belongs to the caller and outlives this call, so the activation handling runs while
// the object still exists, although exec has returned. A command that opens a modal window by
// another path must see to the activation handling itself, or a request posted by that window
// stays waiting.
template <typename Window> void MainWindow::showModal(Window &window)
{
    window.exec();
    // Requests and refreshes must run once the modal window is gone, on every platform.
    activationHandling();
}

void MainWindow::activationHandling()
{
    // The naming windows may have renamed sections while they were open.
    m_views->nameSectionControls();
    QStringList names;
    for (int section = 2; section <= 8; ++section)
        names << fromFile(m_state.document.record().sectionname(section));
    m_confidence->setSectionNames(names);
    if (m_views->isSectionTextShown(1))
        m_views->focusIdeaTitle();
    if (m_request.kind == Request::Kind::ShowMatch) {
        m_request = Request();
        m_searchCommands->showMatch();
    }
    update();
    // Cleared before it runs: carrying it out may open windows whose closing activates us again.
    const Request request = std::exchange(m_request, Request());
    if (request.kind == Request::Kind::OpenFile)
        m_state.document.openFile(QString::fromStdString(request.text));
    else if (request.kind == Request::Kind::FindFirst)
        m_searchCommands->findFirst(request.text);
    openPendingFiles();
}

void MainWindow::findFirst()
{
    m_searchCommands->findFirst();
    // The input box has gone and no window is active until the window manager hands this one
    // the focus back. Taken now, with the match already shown, the focus goes straight to the
    // match's box and the screen gets one frame, not a second one at the manager's word.
    if (isVisible() && !QApplication::activeWindow() && !QApplication::activeModalWidget())
        QApplication::setActiveWindow(this);
}

// While a modal window is still up, its request and the waiting files are left alone; they are
// dealt with when it closes. Before the window is shown and after closing has begun, nothing is
// run.
void MainWindow::controlReturned()
{
    if (!m_closing && isVisible() && !QApplication::activeModalWidget())
        activationHandling();
}

void MainWindow::openItemList(int section)
{
    showItemListEditor(section, ItemListEditor::Opening::AtFirstItem);
}

void MainWindow::openItemListAtMatch(int section)
{
    showItemListEditor(section, ItemListEditor::Opening::AtMatch);
}

// Building the editor is most of its opening's work; every opening still loads it afresh.
void MainWindow::showItemListEditor(int section, ItemListEditor::Opening opening)
{
    if (m_itemListEditor)
        m_itemListEditor->load(section, opening);
    else
        m_itemListEditor = std::make_unique<ItemListEditor>(
            *this, m_platform, ItemListEditor::TextCommands{*m_searchCommands, *m_clipboardCommands}, section,
            this, opening);
    showModal(*m_itemListEditor);
}

void MainWindow::showWordList()
{
    if (m_wordList)
        m_wordList->load();
    else
        m_wordList = std::make_unique<WordListDialog>(*this, m_platform);
    showModal(*m_wordList);
}

void MainWindow::textKeyPressed(QKeyEvent *event)
{
    std::string typed;
    if (event->key() == Qt::Key_Backspace)
        typed = "\b";
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = "\r";
    else
        typed = toFile(event->text());
    for (const char character : typed) {
        const std::optional<ToneWord> tone = m_toneWords->type(character);
        if (!tone)
            continue;
        QPalette colours = m_toneWordLabel->palette();
        colours.setColor(QPalette::Window, WindowColours::colour(tone->backgroundColour));
        colours.setColor(QPalette::WindowText, WindowColours::colour(tone->textColour));
        m_toneWordLabel->setAutoFillBackground(true);
        m_toneWordLabel->setPalette(colours);
        m_toneWordLabel->setText(fromFile(std::string(tone->word)));
        m_toneWordLabel->show();
    }
}

void MainWindow::textDoubleClicked(LimitedTextBox *box)
{
    DoubleClickCommand::run(*this, m_platform, *box, DoubleClickAction::Window::MainWindow,
                            {[this](const std::string &word) { m_searchCommands->findFirst(word); },
                             [this](const QString &path) { m_state.document.openFile(path); }});
}

// The path is queued even when it could be opened at once, so there is one way in and the order of
// arrival is kept. If it cannot be opened yet, it stays in the queue until openPendingFiles runs
// again.
void MainWindow::openFromOutside(const QString &path)
{
    m_pendingOpens.push_back(path);
    openPendingFiles();
}

void MainWindow::openPendingFiles()
{
    // A file that arrives while one is being opened waits its turn in the loop below; until the
    // window is shown, start-up opens them itself.
    if (m_openingPending || m_closing || !isVisible() || m_pendingOpens.empty())
        return;
    // A request of the modal window that has just closed runs first, and then opens these.
    if (m_request.kind != Request::Kind::None)
        return;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->installEventFilter(this);
        return;
    }
    m_openingPending = true;
    while (!m_pendingOpens.empty()) {
        const QString path = m_pendingOpens.front();
        m_pendingOpens.pop_front();
        m_state.document.openFile(path);
    }
    m_openingPending = false;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A modal window that held back a file from outside has closed; once whatever it returns
    // to has run, the files are opened.
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isModal()) {
        // Removed after one use. If another modal window is up when the queued call runs,
        // openPendingFiles installs the filter on that one.
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &MainWindow::openPendingFiles, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::comeForward()
{
    // Restored only from the task bar: a maximised window stays maximised. One that start-up
    // has not shown yet comes up as start-up shows it.
    if (isVisible()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    }
}

namespace {

// The one local project file a drag carries, or nothing.
QString droppedProject(const QMimeData *data)
{
    if (!data || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return QString();
    const QString path = data->urls().front().toLocalFile();
    return FileNames::hasProjectExtension(path.toStdString()) ? path : QString();
}

// The bytes of the dropped file's name: the URL keeps those that are not UTF-8 percent-encoded,
// where its local file name has made them into other characters.
std::string droppedNameBytes(const QMimeData *data)
{
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing. A name byte E9 that is not
    // valid UTF-8 stands in the URL as %E9 and comes out here as that one byte. The result covers
    // the whole path, not just its last part.
    return QByteArray::fromPercentEncoding(data->urls().front().path(QUrl::FullyEncoded).toLatin1())
        .toStdString();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag that is not accepted here gets no drop, so the pointer already shows that several
    // files, or a file of another kind, are not taken.
    if (!droppedProject(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = droppedProject(event->mimeData());
    if (path.isEmpty())
        return;
    // The drop is accepted before the name is checked: a name the document refuses still ends the
    // drag normally, and the file is just not opened.
    event->acceptProposedAction();
    if (m_state.document.acceptsOutsideName(droppedNameBytes(event->mimeData())))
        openFromOutside(path);
}

// The history window opens from two entries on. With one or none there is nothing to choose from,
// and a message says which it is.
void MainWindow::showHistory()
{
    const auto tell = [this](const char *text) {
        m_platform.dialogs.message(QString::fromLatin1(text), MessageIcon::Information, MessageButtons::Ok);
    };
    if (m_state.history.count() == 1)
        return tell("Only current file in history");
    if (m_state.history.count() == 0)
        return tell("No files were loaded");
    HistoryDialog window(*this, m_platform);
    showModal(window);
}

LimitedTextBox *MainWindow::sectionText(int section)
{
    return m_views->sectionTextBox(section);
}

EightBitLineEdit *MainWindow::titleBox()
{
    return m_views->titleBox();
}

QScrollBar *MainWindow::ratingSlider() const
{
    return m_confidence->ratingSlider();
}

QScrollBar *MainWindow::sectionSlider() const
{
    return m_confidence->sectionSlider();
}

ShownDocument MainWindow::shownDocument() const
{
    return ShownDocument::of(m_state.document.record());
}

// Maps section 2 to index 0 and section 7 to index 5, without a range check. Sections 1 and 8 must
// not be passed: the first has m_ideaButton and the last has a menu item.
QPushButton *MainWindow::sectionButton(int section) const
{
    return m_sectionButtons[section - 2];
}

bool MainWindow::isTextViewOpen() const
{
    return m_views->isTextViewOpen();
}

void MainWindow::returnToMainView()
{
    m_views->returnToMainView();
}

void MainWindow::showSectionText(int section, int selectionStart, int selectionLength)
{
    // An undo may restore a text of another view than the one open.
    if (!m_views->isSectionTextShown(section)) {
        leaveTextView();
        if (section == 1)
            m_views->openIdeaView();
        else
            m_views->openSectionView(section);
    }
    m_views->sectionTextBox(section)->selectFileRange(selectionStart, selectionLength);
}

void MainWindow::showSectionFromMainView(int section, int selectionStart, int selectionLength)
{
    if (m_views->isSectionTextShown(section)) {
        m_views->reopenTextView();
        m_views->sectionTextBox(section)->selectFileRange(selectionStart, selectionLength);
        return;
    }
    leaveTextView();
    showSectionText(section, selectionStart, selectionLength);
}

// The review and the chart are not shown together on the main view. Turning the chart on hides the
// review first; turning it off brings the review back, except while a text view is open, where the
// review has no place.
void MainWindow::switchChart()
{
    if (!m_confidence->isChartShown()) {
        m_reviewLabel->hide();
        // Refreshes the section names before the chart appears, so its rows start with the current
        // captions.
        activationHandling();
        m_confidence->showChart(true);
    } else {
        if (!m_views->isTextViewOpen())
            m_reviewLabel->show();
        m_confidence->showChart(false);
    }
}

void MainWindow::leaveTextView()
{
    if (m_views->isTextViewOpen())
        m_views->returnToMainView();
}

// Goes through switchChart instead of hiding the chart directly, so that the review label comes
// back with it.
void MainWindow::turnChartOff()
{
    if (m_confidence->isChartShown())
        switchChart();
}

void MainWindow::applyBackground()
{
    // The cast holds because the constructor makes a WindowGround the central widget; another
    // central widget would break it. The colour is read from the record, so the record must be set
    // before this is called.
    WindowColours::apply(*this, *static_cast<WindowGround *>(centralWidget()), *m_titleLabel,
                         m_state.document.record().backcolor);
}

void MainWindow::chooseBackground(int colourNumber)
{
    // Choosing a colour is an edit even when it is the colour the window has.
    m_state.document.setBackColour(static_cast<std::int16_t>(colourNumber));
}

void MainWindow::toggleTextBoxColours()
{
    // The action has already turned its own check mark.
    const bool coloured = m_menu.textBoxColourItem->isChecked();
    // Boxes not made yet take the option as it stands when they are.
    for (int section = 2; section <= 6; ++section)
        if (LimitedTextBox *box = m_views->madeSectionTextBox(section))
            WindowColours::colourTextBox(box, section, coloured);
    // The option shows its new state even when the file cannot be written.
    const QString file = UserFiles::colourFile();
    if (UserFiles::makeFolderFor(file) &&
        !ColorFile::write(QFile::encodeName(file).toStdString(), coloured ? 1 : 0))
        qWarning().noquote() << "could not write" << file;
}

void MainWindow::readColorFile()
{
    const QString file = UserFiles::colourFile();
    if (!ColorFileFormat::boxesColoured(ColorFile::read(QFile::encodeName(file).toStdString())))
        m_menu.textBoxColourItem->setChecked(false);
}

void MainWindow::askCompanyName()
{
    const QString answer = m_platform.dialogs.input(
        QStringLiteral("Your company name"), QStringLiteral("Your company name"), m_companyLabel->text());
    if (answer.trimmed().isEmpty())
        return;
    m_state.document.setCompany(FieldText::trimBlanks(toFile(answer.left(companyLimit))));
}

void MainWindow::previewByline(const QString &ownerName)
{
    m_bylineLabel->setText(QStringLiteral("by ") + ownerName);
}

void MainWindow::endBylinePreview()
{
    showField(DocumentField::OwnerName, 0);
}

void MainWindow::showRecord()
{
    for (int section = 1; section <= 6; ++section)
        showField(DocumentField::SectionText, section);
    for (int section = 2; section <= 8; ++section)
        showField(DocumentField::SectionName, section);
    for (const DocumentField field :
         {DocumentField::ProjectTitle, DocumentField::Company, DocumentField::OwnerName,
          DocumentField::Review, DocumentField::Rating, DocumentField::BackColour})
        showField(field, 0);
    m_confidence->showConfidences();
    // Nothing of the last document is left for Find Next to go on in.
    m_state.search.reset();
}

void MainWindow::showField(DocumentField field, int number)
{
    const ProjectRecord &record = m_state.document.record();
    switch (field) {
    case DocumentField::SectionText:
        m_views->showSectionText(number, record.sectiontext(number));
        // An edited text ends the search that went through it.
        m_state.search.reset();
        return;
    case DocumentField::SectionName:
        showSectionName(number, fromFile(record.sectionname(number)));
        return;
    case DocumentField::ProjectTitle:
        m_views->showProjectTitle(record.projecttitle);
        return;
    case DocumentField::Company:
        m_companyLabel->setText(fromFile(record.company));
        m_companyBar->setVisible(record.company == DefaultTexts::company);
        return;
    case DocumentField::OwnerName:
        m_bylineLabel->setText(fromFile("by " + record.yourname));
        m_state.bylineCopy = "by " + record.yourname;
        return;
    case DocumentField::Review:
        m_reviewLabel->setText(fromFile(record.review));
        return;
    case DocumentField::Rating:
        m_confidence->showRating(record.rating);
        return;
    case DocumentField::BackColour:
        applyBackground();
        return;
    case DocumentField::Confidence:
        m_confidence->showConfidence(number);
        return;
    default:
        // The item lists and the graph are shown by their own windows.
        return;
    }
}

void MainWindow::showSectionName(int section, const QString &caption)
{
    if (section == 8) {
        m_menu.todoItem->setText(caption);
        return;
    }
    sectionButton(section)->setText(caption);
    m_views->sectionRenamed(section, caption);
    m_views->nameSectionControls();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The other windows go only once the user has said to go on: a question left unanswered
    // keeps the program running as it was.
    if (!m_state.document.closeDocument()) {
        event->ignore();
        return;
    }
    m_closing = true;
    // The graph's texts are the document's already: it goes without putting back those of its
    // last Exit, as its own close box would.
    m_graph.reset();
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != this && other->isVisible())
            other->close();
    event->accept();
}
