#include "gui/mainwindow/MainWindow.h"

#include "gui/document/ProgramState.h"
#include "gui/widgets/WindowScaler.h"
#include "gui/dialogs/ButtonNamesDialog.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/dialogs/ReviewDialog.h"
#include "gui/dialogs/OwnerNameDialog.h"
#include "gui/dialogs/HistoryDialog.h"
#include "core/document/DefaultTexts.h"
#include "core/document/FieldText.h"
#include "gui/document/Document.h"
#include "core/document/FileNames.h"
#include "core/colours/ColorFile.h"
#include "core/colours/ColorFileFormat.h"
#include "gui/mainwindow/MainWindowCaptions.h"
#include "core/sections/Sections.h"
#include "gui/mainwindow/WindowColours.h"
#include "gui/widgets/WindowGround.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/platform/UserFiles.h"
#include "gui/printing/PrintCommand.h"
#include "gui/texttools/ClipboardCommands.h"
#include "gui/texttools/DoubleClickCommand.h"
#include "gui/texttools/SearchCommands.h"
#include "core/words/ToneWordIndicator.h"
#include "gui/dialogs/WordListDialog.h"
#include "gui/views/ConfidenceChart.h"
#include "gui/views/BlackboardWindow.h"
#include "gui/views/NewsStoryWindow.h"
#include "gui/views/HelpWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/views/MessageSignWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QUrl>

#include <utility>

using namespace MainWindowCaptions;

namespace {

constexpr int companyLimit = 32;

QString fromFile(const std::string &text) { return ControlText::toControlText(text); }

std::string toFile(const QString &text) { return ControlText::toFileText(text); }

} // namespace

MainWindow::MainWindow(ProgramState &state, Platform &platform, QWidget *parent)
    : QMainWindow(parent), Text1([this] { return makeSectionTextBox(1); }),
      Text2([this] { return makeSectionTextBox(2); }), Text3([this] { return makeSectionTextBox(3); }),
      Text4([this] { return makeSectionTextBox(4); }), Text5([this] { return makeSectionTextBox(5); }),
      Text6([this] { return makeSectionTextBox(6); }), Text7([this] { return makeTitleBox(); }), m_state(state),
      m_platform(platform),
      m_scaling(state.screenWidth, state.screenHeight), m_twipsPerPixel(platform.screen.twipsPerPixel()),
      m_searchCommands(std::make_unique<SearchCommands>(*this, platform)),
      m_clipboardCommands(std::make_unique<ClipboardCommands>(state, platform)),
      m_toneWords(std::make_unique<ToneWordIndicator>())
{
    setObjectName(QStringLiteral("tallow"));
    setWindowTitle(QStringLiteral("Tallowby  1.2"));
    auto *client = new WindowGround(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    WindowScaler::design(this, QRect(0, 0, 9465, 6525), 8.25);
    // Scaled once before the controls are made, so they are made in the window's scaled font
    // rather than changed to it: a text box lays its text out again in every font it is given.
    WindowScaler::scale(this, m_scaling, m_twipsPerPixel);

    createHeader(client);
    Picture1 = new ConfidenceChart(client);
    createSectionButtons(client);
    createTextViews(client);
    stackControls();
    createMenus();
    addShortcuts();
    connectControls();
    setAcceptDrops(true);

    WindowScaler::scale(this, m_scaling, m_twipsPerPixel);
    Picture1->takeFullLength();

    // No section box is made yet: each takes the Textbox Color option as it stands when it is.
    readColorFile();
    WindowColours::apply(*this, m_state.document.record().backcolor);

    {
        const QScopedValueRollback loading(m_state.loading, true);
        HScroll1->setValue(100);
    }
    Label1->setText(QStringLiteral("100"));
    Label5->setText(QStringLiteral(" 100"));
    m_state.document.setChanged(false);
    m_state.document.attach(*this, platform.dialogs);
}

MainWindow::~MainWindow()
{
    // Closed while this window can still be told of it.
    m_closing = true;
    m_state.document.detach(*this);
    ProjectionGraphWindow::unload();
    HelpWindow::unload();
}

void MainWindow::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (isTextViewOpen())
            returnToMainView();
        else
            openIdeaView();
    });
    for (int section = 2; section <= 6; ++section)
        connect(sectionButton(section), &QPushButton::clicked, this, [this, section] { openSectionView(section); });
    connect(HScroll1, &QScrollBar::valueChanged, this, &MainWindow::ratingSliderChanged);
    connect(HScroll2, &QScrollBar::valueChanged, this, &MainWindow::sectionSliderChanged);

    connect(menunew, &QAction::triggered, &m_state.document, &Document::newDocument);
    connect(MENUOPEN, &QAction::triggered, this, &MainWindow::openDocument);
    connect(menusave, &QAction::triggered, &m_state.document, &Document::saveFromMenu);
    connect(menusaveas, &QAction::triggered, &m_state.document, &Document::saveAsFromMenu);
    connect(menuexit, &QAction::triggered, this, &QWidget::close);
    connect(menuhistory, &QAction::triggered, this, &MainWindow::showHistory);
    connect(menufind, &QAction::triggered, this, [this] { m_searchCommands->findFirst(); });
    connect(menufindnext, &QAction::triggered, this, [this] { m_searchCommands->findNext(); });
    connect(menuwordlist, &QAction::triggered, this, [this] {
        WordListDialog words(*this, m_platform);
        showModal(words);
    });
    const std::pair<QAction *, void (ClipboardCommands::*)(LimitedTextBox &)> editing[] = {
        {menuselectall, &ClipboardCommands::selectAll},
        {menucopy, &ClipboardCommands::copy},
        {menucut, &ClipboardCommands::cut},
        {menupaste, &ClipboardCommands::paste},
    };
    for (const auto &[item, command] : editing)
        connect(item, &QAction::triggered, this,
                [this, command = command] { (m_clipboardCommands.get()->*command)(*shownTextBox()); });
    connect(Command8, &QPushButton::clicked, this, [this] { openItemList(7); });
    connect(menutodo, &QAction::triggered, this, [this] { openItemList(8); });
    connect(menubutton, &QAction::triggered, this, [this] {
        ButtonNamesDialog names(*this, m_platform, this);
        showModal(names);
    });
    connect(menuyourname, &QAction::triggered, this, [this] {
        OwnerNameDialog owner(*this, m_platform, this);
        showModal(owner);
    });
    connect(menuprintit, &QAction::triggered, this, [this] { PrintCommand::run(*this, m_platform); });
    connect(menunews, &QAction::triggered, this, [this] { NewsStoryWindow::storyCommand(*this, m_platform); });
    connect(Command9, &QPushButton::clicked, this, [this] { NewsStoryWindow::storyCommand(*this, m_platform); });
    connect(menuprojs, &QAction::triggered, this, [this] { ProjectionGraphWindow::showFor(*this, m_platform); });
    connect(Command10, &QPushButton::clicked, this, [this] { ProjectionGraphWindow::showFor(*this, m_platform); });
    connect(menuhelp, &QAction::triggered, this, [this] { HelpWindow::showHelp(*this, m_platform); });
    connect(menublackboard, &QAction::triggered, this, [this] {
        BlackboardWindow board(m_state, m_platform, this);
        showModal(board);
    });
    connect(menumessage, &QAction::triggered, this, [this] {
        MessageSignWindow sign(m_state, m_platform, this);
        showModal(sign);
    });
    connect(menureview, &QAction::triggered, this, [this] {
        ReviewDialog review(*this, m_platform, this);
        showModal(review);
    });
    connect(menucompany, &QAction::triggered, this, &MainWindow::askCompanyName);
    connect(menutextbox, &QAction::triggered, this, &MainWindow::toggleTextBoxColours);
    connect(Command7, &QPushButton::clicked, this, &MainWindow::switchChart);
    connect(menuconfidence, &QAction::triggered, this, &MainWindow::switchChart);
}

template <typename Window> void MainWindow::showModal(Window &window)
{
    window.exec();
    // Requests and refreshes must run once the modal window is gone, on every platform.
    activationHandling();
}

void MainWindow::activationHandling()
{
    // The naming windows may have renamed sections while they were open.
    nameSectionControls();
    QStringList names;
    for (int section = 2; section <= 7; ++section)
        names << sectionButton(section)->text();
    names << menutodo->text();
    Picture1->setSectionNames(names);
    if (isSectionTextShown(1))
        focusIdeaTitle();
    if (m_request == QStringLiteral("findnext")) {
        m_request.clear();
        m_searchCommands->showMatch();
    }
    update();
    // Cleared before it runs: carrying it out may open windows whose closing activates us again.
    const QString request = m_request;
    m_request.clear();
    if (request == QStringLiteral("history") || request == QStringLiteral("open"))
        openDocument();
    else if (request == QStringLiteral("findwordlist"))
        m_searchCommands->findFirst();
    openPendingFiles();
}

void MainWindow::modelessWindowClosed()
{
    // Control is back here, unless a modal window still holds it or the program is ending.
    if (!m_closing && isVisible() && !QApplication::activeModalWidget())
        activationHandling();
}

void MainWindow::openItemList(int section)
{
    ItemListEditor editor(*this, m_platform, section, this);
    editor.setWindowState(editor.windowState() | Qt::WindowMaximized);
    showModal(editor);
}

LimitedTextBox *MainWindow::shownTextBox() const
{
    for (int section = 1; section <= 5; ++section)
        if (isSectionTextShown(section))
            return sectionTextBox(section);
    return Text6;
}

void MainWindow::textKeyPressed(QKeyEvent *event)
{
    m_state.document.markChanged();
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
        QPalette colours = hitword->palette();
        colours.setColor(QPalette::Window, WindowColours::colour(tone->backgroundColour));
        colours.setColor(QPalette::WindowText, WindowColours::colour(tone->textColour));
        hitword->setAutoFillBackground(true);
        hitword->setPalette(colours);
        hitword->setText(fromFile(std::string(tone->word)));
        hitword->show();
    }
}

void MainWindow::textDoubleClicked(LimitedTextBox *box)
{
    DoubleClickCommand::run(*this, m_platform, *box, DoubleClickAction::Window::MainWindow,
                            {[this] { m_searchCommands->findFirst(); }, [this] { openDocument(); }});
}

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
    if (!m_request.isEmpty())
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
    return QByteArray::fromPercentEncoding(data->urls().front().path(QUrl::FullyEncoded).toLatin1())
        .toStdString();
}

} // namespace

void MainWindow::openDocument()
{
    // Taken at once, so that a name refused at the prompt does not linger for the next command.
    if (std::exchange(m_state.handoverFlag, false))
        m_state.document.openFile(QString::fromStdString(m_state.handoverText));
    else
        m_state.document.open();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedProject(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = droppedProject(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    if (m_state.document.acceptsOutsideName(droppedNameBytes(event->mimeData())))
        openFromOutside(path);
}

void MainWindow::focusIdeaTitle()
{
    const bool untitled = Text7->text() == QString::fromLatin1(DefaultTexts::projectTitle);
    if (untitled || FieldText::isBlank(toFile(Text7->text()))) {
        Text7->setFocus();
        if (untitled)
            Text7->selectAll();
    } else {
        Text1->setFocus();
    }
}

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

const LazyControl<LimitedTextBox> &MainWindow::lazySectionTextBox(int section) const
{
    const LazyControl<LimitedTextBox> *const boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    return *boxes[section - 1];
}

LimitedTextBox *MainWindow::sectionTextBox(int section) const { return lazySectionTextBox(section).get(); }

LimitedTextBox *MainWindow::madeSectionTextBox(int section) const { return lazySectionTextBox(section).made(); }

bool MainWindow::isSectionTextShown(int section) const
{
    const LimitedTextBox *box = madeSectionTextBox(section);
    return box && !box->isHidden();
}

std::string MainWindow::sectionFileText(int section) const
{
    const LimitedTextBox *box = madeSectionTextBox(section);
    return box ? box->fileText() : std::string();
}

void MainWindow::setSectionFileText(int section, const std::string &fileText)
{
    if (madeSectionTextBox(section) || !fileText.empty())
        sectionTextBox(section)->setFileText(fileText);
}

ShownDocument MainWindow::shownDocument() const
{
    ShownDocument shown;
    shown.title = projectTitleFileText();
    shown.company = toFile(Label8->text());
    shown.byline = toFile(Label17->text());
    shown.review = toFile(Label10->text());
    shown.sectionNames[0] = toFile(Command1->text());
    for (int section = 2; section <= 7; ++section)
        shown.sectionNames[section - 1] = toFile(sectionButton(section)->text());
    shown.sectionNames[7] = toFile(menutodo->text());
    for (int section = 1; section <= 6; ++section)
        shown.texts[section - 1] = sectionFileText(section);
    shown.rating = HScroll1->value();
    shown.ratingText = toFile(Label1->text());
    shown.overallText = toFile(Label5->text());
    return shown;
}

std::string MainWindow::projectTitleFileText() const
{
    if (const EightBitLineEdit *box = Text7.made())
        return box->fileText();
    return toFile(ideatitle->text());
}

void MainWindow::setProjectTitle(const std::string &fileText)
{
    if (EightBitLineEdit *box = Text7.made())
        box->setFileText(fileText);
    else
        ideatitle->setText(fromFile(fileText));
}

QPushButton *MainWindow::sectionButton(int section) const
{
    QPushButton *const buttons[] = {Command2, Command3, Command4, Command5, Command6, Command8};
    return buttons[section - 2];
}

WindowGround *MainWindow::ground() const
{
    return static_cast<WindowGround *>(centralWidget());
}

QString MainWindow::sectionTitle(int section) const
{
    return section == 1 ? QStringLiteral("Idea") : AccessibleNames::titleName(sectionButton(section)->text());
}

void MainWindow::nameSectionControls()
{
    for (int section = 1; section <= 6; ++section)
        if (LimitedTextBox *box = madeSectionTextBox(section))
            box->setAccessibleName(sectionTitle(section));
    const int shown = Sections::fromKey(HScroll2->property("tag").toString().toStdString());
    if (shown >= 1 && shown <= 6)
        HScroll2->setAccessibleName(QStringLiteral("Confidence for ") + sectionTitle(shown));
}

bool MainWindow::isTextViewOpen() const { return Command1->text() == returnCaption; }

void MainWindow::setLabel3Caption(const QString &caption)
{
    Label3->setText(caption);
    Label6->setText(caption + QStringLiteral("confidence:"));
}

void MainWindow::applyTitleStep(bool showTitle)
{
    if (FieldText::isBlank(toFile(Label3->text())))
        return;
    setLabel3Caption(fromFile(FieldText::removeAmpersands(toFile(Label3->text()))));
    if (showTitle)
        sectiontitle->show();
    sectiontitle->setText(fromFile(FieldText::trimTrailingBlanks(toFile(Label3->text()))));
}

void MainWindow::positionSectionSlider(int section)
{
    m_sectionEntry = true;
    HScroll2->setProperty("tag", QString::fromStdString(Sections::key(section)));
    HScroll2->show();
    {
        const QScopedValueRollback loading(m_state.loading, true);
        HScroll2->setValue(m_state.document.record().confidence(section));
    }
    nameSectionControls();
    // The slider's change handling clears the flag, but only when the value moved.
    m_sectionEntry = false;
}

void MainWindow::setClipboardItemsEnabled(bool enabled)
{
    for (QAction *item : {menucopy, menupaste, menucut, menuselectall})
        item->setEnabled(enabled);
}

void MainWindow::openIdeaView()
{
    m_state.document.keepRecoveryCopy();
    Label10->hide();
    setClipboardItemsEnabled(true);
    Label3->show();
    Label12->show();
    setLabel3Caption(QStringLiteral("Idea:"));
    Label6->show();
    Label7->show();
    positionSectionSlider(1);
    Frame1->hide();
    Frame2->hide();
    Command1->setText(returnCaption);
    for (int section = 2; section <= 6; ++section) {
        if (LimitedTextBox *box = madeSectionTextBox(section))
            box->hide();
        sectionButton(section)->hide();
    }
    Text1->show();
    Text7->show();
    Text1->setFocus();
    if (!m_state.search.found)
        focusIdeaTitle();
}

void MainWindow::openSectionView(int section)
{
    m_state.document.keepRecoveryCopy();
    Label10->hide();
    Frame2->hide();
    setClipboardItemsEnabled(true);
    Label12->show();
    Label6->show();
    Label7->show();
    positionSectionSlider(section);
    Frame1->hide();
    for (int other = 2; other <= 6; ++other)
        sectionButton(other)->hide();
    Command1->setText(returnCaption);
    sectionTextBox(section)->show();
    sectionTextBox(section)->setFocus();
    setLabel3Caption(sectionButton(section)->text() + QStringLiteral(":"));
    applyTitleStep(true);
}

void MainWindow::returnToMainView()
{
    m_state.document.keepRecoveryCopy();
    const bool fromIdea = isSectionTextShown(1);
    if (!isChartShown())
        Label10->show();
    Frame2->show();
    setClipboardItemsEnabled(false);
    for (QWidget *hidden : std::initializer_list<QWidget *>{hitword, Label12, Label6, Label7, HScroll2})
        hidden->hide();
    if (!fromIdea)
        sectiontitle->hide();
    Frame1->show();
    Command1->setText(ideaCaption);
    for (int section = 2; section <= 6; ++section)
        sectionButton(section)->show();
    // Nothing reads the section name in the main view, and an empty label paints nothing there.
    setLabel3Caption(QString());
    if (fromIdea) {
        Text1->hide();
        Text7->hide();
    } else {
        for (int section = 2; section <= 6; ++section)
            if (LimitedTextBox *box = madeSectionTextBox(section))
                box->hide();
    }
}

void MainWindow::sectionSliderChanged(int value)
{
    if (!m_state.loading)
        m_state.document.markChanged();
    Label7->setText(QString::number(value));
    if (!m_sectionEntry) {
        const int section = Sections::fromKey(HScroll2->property("tag").toString().toStdString());
        if (section != 0)
            storeConfidence(section, value);
    }
    m_sectionEntry = false;
    showOverallConfidence();
}

void MainWindow::storeConfidence(int section, int value)
{
    m_state.document.record().confidence(section) = static_cast<std::int16_t>(value);
    Picture1->setBar(section - 1, value);
    Picture1->setBar(ConfidenceChart::totalRow, m_state.document.record().confidenceSum() / 8.0);
    showOverallConfidence();
}

void MainWindow::showAllBars()
{
    for (int row = 0; row <= ConfidenceChart::totalRow; ++row)
        Picture1->setBar(row, 100);
}

void MainWindow::showConfidenceBars()
{
    for (int section = 1; section <= 8; ++section)
        Picture1->setBar(section - 1, m_state.document.record().confidence(section));
    Picture1->setBar(ConfidenceChart::totalRow, m_state.document.record().confidenceSum() / 8.0);
}

bool MainWindow::isChartShown() const { return Command7->text() != chartOffCaption; }

void MainWindow::switchChart()
{
    if (!isChartShown()) {
        Label10->hide();
        activationHandling();
        Picture1->show();
        Picture1->raise();
        Command7->setText(chartOnCaption);
    } else {
        if (!isTextViewOpen())
            Label10->show();
        Picture1->hide();
        Command7->setText(chartOffCaption);
    }
    menuconfidence->setChecked(isChartShown());
}

void MainWindow::leaveTextView()
{
    if (isTextViewOpen())
        returnToMainView();
}

void MainWindow::turnChartOff()
{
    if (isChartShown())
        switchChart();
}

void MainWindow::applyBackground()
{
    WindowColours::apply(*this, m_state.document.record().backcolor);
}

void MainWindow::chooseBackground(int colourNumber)
{
    m_state.document.markChanged();
    m_state.document.record().backcolor = static_cast<std::int16_t>(colourNumber);
    applyBackground();
}

void MainWindow::toggleTextBoxColours()
{
    // The action has already turned its own check mark.
    const bool coloured = menutextbox->isChecked();
    WindowColours::setTextBoxesColoured(*this, coloured);
    // The option shows its new state even when the file cannot be written.
    const QString file = UserFiles::colourFile();
    if (UserFiles::makeFolderFor(file))
        ColorFile::write(QFile::encodeName(file).toStdString(), coloured ? 1 : 0);
}

void MainWindow::readColorFile()
{
    const QString file = UserFiles::colourFile();
    if (!ColorFileFormat::boxesColoured(ColorFile::read(QFile::encodeName(file).toStdString())))
        menutextbox->setChecked(false);
}

void MainWindow::askCompanyName()
{
    const QString answer = m_platform.dialogs.input(QStringLiteral("Your company name"),
                                                    QStringLiteral("Your company name"), Label8->text());
    if (answer.trimmed().isEmpty())
        return;
    const QString company = fromFile(FieldText::trimBlanks(toFile(answer.left(companyLimit))));
    if (company != Label8->text())
        m_state.document.markChanged();
    setCompany(company);
    m_state.document.record().company = toFile(company);
}

void MainWindow::setCompany(const QString &company)
{
    Label8->setText(company);
    Label9->setVisible(company == QString::fromLatin1(DefaultTexts::company));
}

void MainWindow::ratingSliderChanged(int value)
{
    if (!m_state.loading)
        m_ratingMoved = true;
    m_state.document.markChanged();
    Label1->setText(QString::number(value));
}

void MainWindow::showOverallConfidence()
{
    Label5->setText(QString::number(Sections::overallConfidence(m_state.document.record().confidenceSum())));
}

void MainWindow::collectControlFields(ProjectRecord &record)
{
    for (int section = 1; section <= 6; ++section)
        record.sectionText(section) = sectionFileText(section);
    record.rating = m_ratingMoved ? static_cast<std::int16_t>(HScroll1->value()) : m_ratingAsRead;
    record.projecttitle = projectTitleFileText();
    for (int section = 2; section <= 7; ++section)
        record.sectionName(section) = toFile(sectionButton(section)->text());
    record.sectionname8 = toFile(menutodo->text());
    record.review = toFile(Label10->text());
    record.company = toFile(Label8->text());
}

void MainWindow::distributeControlFields()
{
    ProjectRecord &record = m_state.document.record();
    auto shown = [](const std::string &field) { return FieldText::trimTrailingBlanks(field); };
    for (int section = 1; section <= 6; ++section)
        setSectionFileText(section, shown(record.sectionText(section)));
    setProjectTitle(shown(record.projecttitle));
    for (int section = 2; section <= 7; ++section)
        sectionButton(section)->setText(fromFile(shown(record.sectionName(section))));
    menutodo->setText(fromFile(shown(record.sectionname8)));
    setCompany(fromFile(shown(record.company)));
    Label10->setText(fromFile(shown(record.review)));
    {
        const QScopedValueRollback loading(m_state.loading, true);
        HScroll1->setValue(record.rating);
    }
    m_ratingAsRead = record.rating;
    m_ratingMoved = false;
    Label17->setText(QStringLiteral("by ") + fromFile(shown(record.yourname)));
    m_state.bylineCopy = toFile(Label17->text());
    nameSectionControls();
}

void MainWindow::showRecord()
{
    applyBackground();
    distributeControlFields();
    showOverallConfidence();
    showConfidenceBars();
}

void MainWindow::showNewDocument()
{
    HScroll1->setValue(100);
    Label17->setText(QStringLiteral("by ") + QString::fromLatin1(DefaultTexts::ownerName));
    m_state.bylineCopy = toFile(Label17->text());
    for (int section = 1; section <= 6; ++section)
        setSectionFileText(section, std::string());
    setProjectTitle(DefaultTexts::projectTitle);
    Label10->setText(fromFile(DefaultTexts::review));
    setCompany(QString::fromLatin1(DefaultTexts::company));
    Label5->setText(QStringLiteral("100"));
    showAllBars();
    m_ratingMoved = true;
    for (int section = 2; section <= 8; ++section)
        m_state.document.record().sectionName(section) = DefaultTexts::sectionNames[section - 2];
    for (int section = 2; section <= 7; ++section)
        sectionButton(section)->setText(QString::fromLatin1(DefaultTexts::sectionNames[section - 2]));
    menutodo->setText(QString::fromLatin1(DefaultTexts::sectionNames[6]));
    nameSectionControls();
    applyBackground();
    // Nothing of the last document is left for Find Next to go on in.
    m_state.search.reset();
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
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != this && other->isVisible())
            other->close();
    event->accept();
}
