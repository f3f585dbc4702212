/*
 * Draws the document's nine-bar graph and lets the user edit it in design mode or view it in show
 * mode. Typing and bar changes go into the document at once, and the document's signals bring
 * undo, redo, saves and replacement back to the controls. The controls are built once; each
 * opening must load the window before showing it, because loading measures the full bar height and
 * connects those signals. Closing puts back the texts last kept and drops the connections, so Exit
 * keeps the current texts before it closes. The list of texts ties each box to its label, its
 * document field and its kept value.
 */
#include "gui/views/ProjectionGraphWindow.h"

#include "gui/views/ProjectionGraphWindowNames.h"

#include "core/document/FieldText.h"
#include "core/graph/GraphRules.h"
#include "gui/document/Document.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/HistoryKeys.h"
#include "gui/widgets/MenuBarKey.h"
#include "gui/widgets/ReadingOrder.h"
#include "gui/widgets/SpinButton.h"
#include "gui/widgets/WindowScaler.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>

using namespace DesignedControls;
namespace Names = ProjectionGraphWindowNames;

namespace {

const QColor windowGrey(192, 192, 192);
const QColor titleGrey(224, 224, 224);
// Indexed by bar number modulo three, so bars 0, 3 and 6 are red, 1, 4 and 7 yellow, and 2, 5 and
// 8 blue.
const QColor barColours[GraphRules::colourCount] = {QColor(255, 0, 0), QColor(255, 255, 0),
                                                    QColor(0, 0, 255)};
// Three groups of three, 360 twips from bar to bar and 1800 from group to group. A bar is 375
// wide, so neighbours in a group overlap by 15 twips, one pixel at 15 twips to the pixel.
constexpr int barLefts[GraphRules::barCount] = {2160, 2520, 2880, 3960, 4320, 4680, 5760, 6120, 6480};
// The lefts of bars 0, 3 and 6, so that each group label starts under its group.
constexpr int groupLefts[3] = {2160, 3960, 5760};
constexpr int legendTops[GraphRules::colourCount] = {120, 480, 840};
constexpr double legendPoints = 9.75;
constexpr double titlePoints = 12;

} // namespace

// Menus come after the texts because every text box is handed the undo and redo actions made
// there. The reading order and the focus ring are applied last, when all the controls exist.
ProjectionGraphWindow::ProjectionGraphWindow(MainWindowInterface &main, Platform &platform)
    : m_main(main), m_platform(platform)
{
    setObjectName(Names::window);
    setWindowTitle(QStringLiteral("Projections"));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    fill(this, windowGrey);
    WindowScaler::design(this, QRect(0, 0, 9525, 6630), 8.25);

    createBars(client);
    createAxis(client);
    createTexts(client);
    createMenus();
    ReadingOrder::apply(*this);
    FocusRing::follow(*this);
}

// Must run once per opening, with a close in between: it connects the document's signals anew, and
// a second run without a close would have each of them handled twice.
void ProjectionGraphWindow::load()
{
    const ProgramState &state = m_main.state();
    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight),
                        m_platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, m_platform.screen.availableArea());
    setWindowState(Qt::WindowMaximized);
    // Measured after scaling and before the bars are filled. placeBar changes the geometry of bar
    // 0 too, so a later reading would give the height of a drawn bar. Unscaled at 15 twips to the
    // pixel, the design height of 4695 is 313 pixels.
    m_fullBarHeight = m_bars[0]->height();
    m_barBaseTop = m_bars[0]->y();

    // A window kept from an earlier opening starts as a new one would: nothing focused, and
    // whatever its show mode hid shown again before the empty colours are hidden.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    fillFromDocument();
    // Hiding empty colours never shows anything again, so everything is shown first; otherwise a
    // colour hidden at the last opening would stay hidden after its bars gained a height.
    showAllColours();
    for (QWidget *spin : m_barArrows)
        spin->show();
    hideEmptyColours();

    // The window always shows the document's graph; a save keeps what was typed here, as Exit does.
    Document &document = m_main.state().document;
    // closeEvent drops all three, so a closed window does not follow the document; the next load
    // fills it afresh.
    connect(&document, &Document::documentReplaced, this, &ProjectionGraphWindow::reload);
    connect(&document, &Document::saved, this, &ProjectionGraphWindow::keepTexts);
    connect(&document, &Document::fieldChanged, this, &ProjectionGraphWindow::showEdit);
}

void ProjectionGraphWindow::createBars(QWidget *client)
{
    for (int bar = 0; bar < GraphRules::barCount; ++bar) {
        // The design rectangle is that of a full-height bar; placeBar later changes only its top
        // and height.
        m_bars[bar] = addLabel(client, arrayName(Names::bar, bar), QRect(barLefts[bar], 1320, 375, 4695));
        AccessibleNames::setPictureName(m_bars[bar], QStringLiteral("Bar %1").arg(bar + 1));
        fill(m_bars[bar], barColours[bar % GraphRules::colourCount]);
    }
    // The arrows stand over the foot of the bars, so they come after them.
    for (int bar = 0; bar < GraphRules::barCount; ++bar) {
        SpinButton *arrows =
            add<SpinButton>(client, arrayName(Names::barArrows, bar), QRect(barLefts[bar], 5640, 255, 375));
        arrows->setName(QStringLiteral("Height of bar %1").arg(bar + 1));
        // Reads the document whenever it is asked rather than holding a copy, so undo and other
        // changes are seen. The bar number is captured by value because the lambda outlives the
        // loop.
        arrows->setValueSource([this, bar] { return int(m_main.state().document.record().barheight[bar]); },
                               0, 100, 2);
        // A typed value is set as it is, while the two arrows work out theirs from the present
        // height; both end in setBar.
        connect(arrows, &SpinButton::valueEntered, this, [this, bar](int value) { setBar(bar, value); });
        connect(arrows->upArrow(), &QToolButton::clicked, this,
                [this, bar] { stepBar(bar, GraphRules::stepUp); });
        connect(arrows->downArrow(), &QToolButton::clicked, this,
                [this, bar] { stepBar(bar, GraphRules::stepDown); });
        m_barArrows[bar] = arrows;
    }
    for (int colour = 0; colour < GraphRules::colourCount; ++colour) {
        m_colourKeys[colour] =
            addLabel(client, arrayName(Names::colourKey, colour), QRect(6120, legendTops[colour], 495, 255));
        fill(m_colourKeys[colour], barColours[colour]);
    }
}

void ProjectionGraphWindow::createAxis(QWidget *client)
{
    // Lines are drawn one pixel thick (more on a scaled screen) from their design ends.
    auto *axis = add<QFrame>(client, Names::axis, QRect(1080, 600, 15, 5400));
    // Level with the top of a full-height bar, at 1320; the bars' foot is at 6015.
    auto *topMark = add<QFrame>(client, Names::topMark, QRect(840, 1320, 480, 15));
    auto *secondMark = add<QFrame>(client, Names::secondMark, QRect(840, 2640, 480, 15));
    auto *thirdMark = add<QFrame>(client, Names::thirdMark, QRect(840, 3720, 480, 15));
    auto *bottomMark = add<QFrame>(client, Names::bottomMark, QRect(840, 4800, 480, 15));
    for (QFrame *line : {axis, topMark, secondMark, thirdMark, bottomMark}) {
        fill(line, Qt::black);
        AccessibleNames::markDecoration(line);
    }
}

// Returns a copy, since a reference into m_texts would not survive the vector growing at a later
// call. Only the pointers in the copy are of lasting use: its kept text stays empty while the
// stored one is filled at load.
ProjectionGraphWindow::GraphText
ProjectionGraphWindow::addGraphText(QWidget *client, const TextDesign &design, DocumentField field, int index)
{
    auto *box = add<EightBitLineEdit>(client, design.boxName, design.boxTwips, design.points);
    box->setTypingLimit(design.maxLength);
    QLabel *shown = addLabel(client, design.labelName, design.labelTwips, QString(), design.points);
    fill(shown, windowGrey);
    // Show mode always has the latest text; the user's typing goes into the document at once.
    connect(box, &QLineEdit::textChanged, shown, &QLabel::setText);
    // Qt sends textEdited for the user's typing but not for setText, whereas textChanged comes for
    // both. The label therefore follows every change, and only typing is written to the document.
    connect(box, &QLineEdit::textEdited, this, [this, box, field, index] {
        m_main.state().document.setGraphText(field, index, box->fileText());
    });
    // The box is read by what it holds, the label that shows its text in show mode by the text.
    box->setAccessibleName(design.accessibleName);
    m_texts.push_back({box, shown, field, index, std::string()});
    return m_texts.back();
}

void ProjectionGraphWindow::createTexts(QWidget *client)
{
    const GraphText title =
        addGraphText(client,
                     {Names::titleBox, Names::titleLabel, QRect(120, 120, 5895, 420),
                      QRect(120, 120, 5895, 375), 40, titlePoints, QStringLiteral("Graph title")},
                     DocumentField::GraphTitle, 0);
    m_titleBox = title.box;
    // Replaces the window's grey that addGraphText gives every label.
    fill(title.shown, titleGrey);
    for (int i = 0; i < 2; ++i) {
        addGraphText(client,
                     {arrayName(Names::verticalBox, i), arrayName(Names::verticalLabel, i),
                      QRect(120, i == 0 ? 1080 : 3600, 735, 375), QRect(120, i == 0 ? 1200 : 3600, 735, 375),
                      7, 0, QStringLiteral("Vertical label %1").arg(i + 1)},
                     DocumentField::VerticalLabel, i);
    }
    for (int i = 0; i < 3; ++i) {
        addGraphText(client,
                     {arrayName(Names::groupBox, i), arrayName(Names::groupLabel, i),
                      QRect(groupLefts[i], 6120, 1215, 285), QRect(groupLefts[i], 6120, 1215, 255), 10, 0,
                      QStringLiteral("Group label %1").arg(i + 1)},
                     DocumentField::GroupLabel, i);
    }
    for (int i = 0; i < GraphRules::colourCount; ++i) {
        const GraphText legend =
            addGraphText(client,
                         {arrayName(Names::legendBox, i), arrayName(Names::legendLabel, i),
                          QRect(6720, legendTops[i], 2655, 360), QRect(6720, legendTops[i], 2535, 255), 25,
                          legendPoints, QStringLiteral("Legend %1").arg(i + 1)},
                         DocumentField::LegendLabel, i);
        // Held apart from m_texts so that an empty colour can hide its legend by colour number.
        m_legendLabels[i] = legend.shown;
    }
}

void ProjectionGraphWindow::createMenus()
{
    const auto action = DesignedControls::addAction;
    QAction *exitItem = action(menuBar(), Names::exitItem, QStringLiteral("E&xit"));
    QMenu *windowMenu = DesignedControls::addMenu(menuBar(), Names::windowMenu, QStringLiteral("&Window"));
    m_designItem = action(windowMenu, Names::designItem, QStringLiteral("&Design"));
    m_showItem = action(windowMenu, Names::showItem, QStringLiteral("&Show"));
    QAction *helpItem = action(menuBar(), Names::helpItem, QStringLiteral("&Help"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    MenuBarKey::add(*menuBar());
    // The graph holds document texts, so it saves as the main window does.
    auto *save = new QShortcut(QKeySequence::Save, this);
    // A save makes the document report it, and while the window is open that renews the kept
    // texts: closing afterwards goes back to the saved texts, not to those of the opening.
    connect(save, &QShortcut::activated, &m_main.state().document, &Document::saveFromMenu);
    // The document's Undo and Redo keys work here too; this window has no Edit menu for them.
    const HistoryKeys::Actions history =
        HistoryKeys::createActions(m_main.state().document.history().stack(), this);
    addActions({history.undo, history.redo});
    // Needs the boxes made by createTexts; a box added after this loop would not get the
    // document's undo and redo.
    for (const GraphText &text : m_texts)
        text.box->setHistoryActions(history.undo, history.redo);

    connect(exitItem, &QAction::triggered, this, &ProjectionGraphWindow::exitKeepingTexts);
    connect(m_designItem, &QAction::triggered, this, &ProjectionGraphWindow::designMode);
    connect(m_showItem, &QAction::triggered, this, &ProjectionGraphWindow::showMode);
    connect(helpItem, &QAction::triggered, this, &ProjectionGraphWindow::helpWanted);
}

void ProjectionGraphWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Qt sends this event on losing activation as well as on gaining it, hence the second test.
    // Returning from another window therefore ends design mode.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showMode();
}

void ProjectionGraphWindow::bringForward()
{
    // Clears only the minimised flag, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Activation brings show mode too, but not on every platform when the window is active already.
    showMode();
}

void ProjectionGraphWindow::closeEvent(QCloseEvent *event)
{
    // A window closed already is unloaded: closing it again changes nothing.
    if (!isVisible())
        return;
    QMainWindow::closeEvent(event);
    // The close box throws away what was typed since the last Exit or Save.
    putBackTexts();
    // Comes after the texts are put back, so any field change that raises still reaches the boxes.
    // It drops only what runs from the document to this window; the Save shortcut's connection
    // runs the other way and stays.
    disconnect(&m_main.state().document, nullptr, this, nullptr);
    m_main.controlReturned();
}

// Makes the document's present texts the ones a close goes back to, then redraws every bar. It
// needs the measurements taken in load.
void ProjectionGraphWindow::fillFromDocument()
{
    const ProjectRecord &record = m_main.state().document.record();
    for (GraphText &text : m_texts) {
        // Kept with its trailing blanks, so that putting it back restores the field exactly; the
        // box gets the trimmed text. A field holding "North" and five blanks is kept whole and
        // shown as "North".
        text.kept = Document::graphText(record, text.field, text.index);
        text.box->setFileText(FieldText::trimTrailingBlanks(text.kept));
    }
    for (int bar = 0; bar < GraphRules::barCount; ++bar)
        placeBar(bar);
}

// Refilling also replaces the kept texts, so a later close cannot write the old document's texts
// into the new one. Showing all colours first lets show mode hide those that are empty now; in
// design mode they all stay visible.
void ProjectionGraphWindow::reload()
{
    fillFromDocument();
    showAllColours();
    if (isShowMode())
        showMode();
}

// An undo or redo of the graph's bars or texts; what was kept at the last Exit stays kept.
void ProjectionGraphWindow::showEdit(DocumentField field, int index)
{
    // Bars have no box to compare with, so the one named is simply placed again from the record.
    if (field == DocumentField::BarHeight) {
        placeBar(index);
        return;
    }
    const ProjectRecord &record = m_main.state().document.record();
    for (const GraphText &text : m_texts) {
        if (text.field != field || text.index != index)
            continue;
        const std::string held = FieldText::trimTrailingBlanks(Document::graphText(record, field, index));
        // Both sides are compared without trailing blanks. If the user has typed "Sales" and a
        // blank, the two are equal and the box is left alone; setting it again would take the
        // blank away in the middle of typing.
        if (FieldText::trimTrailingBlanks(text.box->fileText()) != held)
            text.box->setFileText(held);
    }
}

// Works from the record and the two measurements taken in load, so the document must hold the new
// height before this is called. Left and width stay as scaled.
void ProjectionGraphWindow::placeBar(int bar)
{
    const GraphRules::BarPlace place =
        GraphRules::barPlace(m_main.state().document.record().barheight[bar], m_fullBarHeight, m_barBaseTop);
    QLabel *label = m_bars[bar];
    label->setGeometry(label->x(), place.top, label->width(), place.height);
    AccessibleNames::setBarValue(label, m_main.state().document.record().barheight[bar]);
    m_barArrows[bar]->announceValue();
}

// The step function gets the height now in the document and returns the next one, so successive
// clicks build on each other.
void ProjectionGraphWindow::stepBar(int bar, std::int16_t (*step)(std::int16_t))
{
    setBar(bar, step(m_main.state().document.record().barheight[std::size_t(bar)]));
}

void ProjectionGraphWindow::setBar(int bar, std::int16_t value)
{
    // The document comes first, because placeBar reads the height back from the record and is not
    // given the value.
    m_main.state().document.setBarHeight(bar, value);
    placeBar(bar);
}

// Leaves the legend labels alone: whether they or their boxes are visible is settled by
// setTextsEditable.
void ProjectionGraphWindow::showAllColours()
{
    for (QLabel *swatch : m_colourKeys)
        swatch->show();
    for (QLabel *bar : m_bars)
        bar->show();
}

// Only hides, so callers that may have a colour to bring back show them all first.
void ProjectionGraphWindow::hideEmptyColours()
{
    const GraphRules::BarValues &values = m_main.state().document.record().barheight;
    for (int colour = 0; colour < GraphRules::colourCount; ++colour) {
        if (!GraphRules::isColourEmpty(values, colour))
            continue;
        // Steps through one colour's bars, one in each group: colour 1 gives bars 1, 4 and 7.
        for (int bar = colour; bar < GraphRules::barCount; bar += GraphRules::colourCount)
            m_bars[bar]->hide();
        m_colourKeys[colour]->hide();
        m_legendLabels[colour]->hide();
    }
}

// A box and its label cover much the same place, so exactly one of the pair is made visible.
void ProjectionGraphWindow::setTextsEditable(bool editable)
{
    for (const GraphText &text : m_texts) {
        text.box->setVisible(editable);
        text.shown->setVisible(!editable);
    }
}

bool ProjectionGraphWindow::isShowMode() const
{
    return m_showMode;
}

// Can be repeated without harm, which it has to be: activation, bringForward, a replaced document
// and the menu all lead here.
void ProjectionGraphWindow::showMode()
{
    m_showMode = true;
    m_showItem->setEnabled(false);
    m_designItem->setEnabled(true);
    for (QWidget *spin : m_barArrows)
        spin->hide();
    setTextsEditable(false);
    // Has to follow setTextsEditable, which shows every label and would bring back the legends of
    // empty colours.
    hideEmptyColours();
}

void ProjectionGraphWindow::designMode()
{
    m_showMode = false;
    m_designItem->setEnabled(false);
    m_showItem->setEnabled(true);
    // Empty colours come back here, as the user could not otherwise see the bars and legends to
    // give them a height or a text.
    showAllColours();
    for (QWidget *spin : m_barArrows)
        spin->show();
    setTextsEditable(true);
    // Done after the boxes are shown, so typing can begin with the title.
    m_titleBox->setFocus();
}

// Gives null when no text has that field and index, so a caller with an uncertain pair must check.
EightBitLineEdit *ProjectionGraphWindow::textBox(DocumentField field, int index) const
{
    for (const GraphText &text : m_texts)
        if (text.field == field && text.index == index)
            return text.box;
    return nullptr;
}

// Reads the document rather than the boxes: typing is there already, and it has the fields' full
// text where the boxes may be trimmed.
void ProjectionGraphWindow::keepTexts()
{
    for (GraphText &text : m_texts)
        text.kept = Document::graphText(m_main.state().document.record(), text.field, text.index);
}

// Writes texts only; bar heights changed in this window stay changed however it is closed.
void ProjectionGraphWindow::putBackTexts()
{
    for (const GraphText &text : m_texts)
        m_main.state().document.setGraphText(text.field, text.index, text.kept);
}

void ProjectionGraphWindow::exitKeepingTexts()
{
    // Must precede close, whose handler writes the kept texts into the document. With a title
    // changed from "Old" to "New", Exit keeps "New" and the handler writes "New" again, while the
    // close box alone would bring back "Old".
    keepTexts();
    close();
}
