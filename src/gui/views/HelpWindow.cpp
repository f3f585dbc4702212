/*
 * Shows several help pages in one window of fixed size by laying all their labels over the same
 * area and switching which are visible. The constructor creates the controls, scales them, and
 * only then draws the pictures to the final sizes. From the first page, two buttons each lead to
 * another page and turn into the way back, while the graph page is entered from outside and has no
 * way back. Closing the window hands control to the main window through controlReturned().
 */
#include "gui/views/HelpWindow.h"

#include "gui/views/HelpWindowNames.h"

#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/views/HelpPictures.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/MenuBarKey.h"
#include "gui/widgets/ReadingOrder.h"
#include "gui/widgets/WindowScaler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace {

const QString moreCaption = QStringLiteral("&More");
const QString whatsNewCaption = QStringLiteral("&What's New");
const QString backCaption = QStringLiteral("&Back");
const QColor windowGreen(192, 255, 192);
const QColor noteGrey(192, 192, 192);
const QColor titleGrey(128, 128, 128);

// The texts are compiled in as Qt resources: "links" is read from ":/help/links.txt". One that
// cannot be opened gives an empty label, not an error. Trimming drops the line break at the file's
// end, which would otherwise add an empty line.
QString helpText(const char *name)
{
    QFile file(QStringLiteral(":/help/%1.txt").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

using namespace DesignedControls;
namespace Names = HelpWindowNames;

HelpWindow::HelpWindow(MainWindowInterface &main, Platform &platform)
    : m_main(main), m_client(new QWidget(this))
{
    setObjectName(Names::window);
    setWindowTitle(QStringLiteral("Tallowby Help"));
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    fill(m_client, windowGreen);
    // Only records the design rectangle and font size; the scaling further down works from it,
    // once the controls exist.
    WindowScaler::design(this, QRect(1590, 660, 7950, 6480), 8.25);

    createControls();

    QAction *exitItem = DesignedControls::addAction(menuBar(), Names::exitItem, QStringLiteral("E&xit"));
    connect(exitItem, &QAction::triggered, this, &QWidget::close);
    MenuBarKey::add(*menuBar());
    // It holds nothing to lose.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    connect(m_moreButton, &QPushButton::clicked, this, &HelpWindow::switchMore);
    connect(m_whatsNewButton, &QPushButton::clicked, this, &HelpWindow::switchWhatsNew);

    const ProgramState &state = main.state();
    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight),
                        platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, platform.screen.availableArea());
    // Comes after scaling because it pins the minimum and maximum to the present size, which would
    // hold back a later resize.
    setFixedSize(size());
    ReadingOrder::apply(*this);
    FocusRing::follow(*this);
    // The pictures are drawn for the labels' size in points and the screen's pixel ratio, so they
    // have to wait for the scaling. As the window cannot be resized afterwards, drawing them once
    // is enough.
    m_buildingPicture->setPixmap(HelpPictures::greyBuilding(m_buildingPicture->size(), devicePixelRatioF()));
    m_newFeaturesPicture->setPixmap(
        HelpPictures::newFeatures(m_newFeaturesPicture->size(), devicePixelRatioF()));
}

void HelpWindow::createControls()
{
    m_titleLabel = addWrappedLabel(m_client, Names::titleLabel, {240, 120, 2535, 375},
                                   QStringLiteral("Project Assessment"), 12);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    fill(m_titleLabel, titleGrey, Qt::white);
    m_moreButton = addButton(m_client, Names::moreButton, {3240, 120, 1215, 495}, moreCaption);
    m_whatsNewButton = addButton(m_client, Names::whatsNewButton, {4920, 120, 1335, 495}, whatsNewCaption);

    m_storyNote = addWrappedLabel(
        m_client, Names::storyNote, {240, 840, 7575, 255},
        QStringLiteral("Check out the STORY! It changes as your file settings and text change. "),
        textPoints);
    m_overviewText = addWrappedLabel(m_client, Names::overviewText, {360, 1320, 7215, 4695},
                                     helpText("overview"), textPoints);
    // The links note stands over the foot of the overview, on its own grey.
    m_linksNote =
        addWrappedLabel(m_client, Names::linksNote, {240, 4440, 7575, 1935}, helpText("links"), textPoints);
    for (QLabel *note : {m_storyNote, m_linksNote})
        fill(note, noteGrey);
    m_settingsText = addWrappedLabel(m_client, Names::settingsText, {360, 720, 7335, 4695},
                                     helpText("settings"), textPoints);
    m_toolsText =
        addWrappedLabel(m_client, Names::toolsText, {360, 4080, 4935, 1935}, helpText("tools"), textPoints);
    m_buildingPicture = add<QLabel>(m_client, Names::buildingPicture, {5400, 3360, 2415, 2895});
    WindowScaler::setTag(m_buildingPicture, QStringLiteral("ignore"));
    m_whatsNewText = addWrappedLabel(m_client, Names::whatsNewText, {840, 3000, 5895, 4575},
                                     helpText("whatsnew"), textPoints);
    m_newFeaturesPicture = add<QLabel>(m_client, Names::newFeaturesPicture, {1800, 720, 4095, 2175});
    m_graphText = addWrappedLabel(
        m_client, Names::graphText, {360, 1920, 6615, 1575},
        QStringLiteral("You can set up a graph for this file. Modify the graph by choosing Window/Design. "
                       "View the graph by choosing Window/Show. When in Design mode, use the \"spin\" "
                       "buttons (arrows) to change the heights of the bars in the graph, and fill in the "
                       "blanks as needed. If all three bars of any given color are set to zero, then "
                       "that color will not display."),
        textPoints);
    // A label that holds only a pixmap has no text for a screen reader to fall back on.
    AccessibleNames::setPictureName(m_newFeaturesPicture, QStringLiteral("New features picture"));
    AccessibleNames::setPictureName(m_buildingPicture, QStringLiteral("Building picture"));
    // Only the first page is visible at the start. This has to agree with m_moreShown and
    // m_whatsNewShown, both false, because the switches go by those flags and never ask the
    // labels.
    for (QWidget *later : std::initializer_list<QWidget *>{m_settingsText, m_toolsText, m_buildingPicture,
                                                           m_whatsNewText, m_newFeaturesPicture, m_graphText})
        later->hide();
}

void HelpWindow::bringForward()
{
    // Clears the minimised bit alone, so a window that is also maximised stays so. Raising puts it
    // above the others, and activating it asks for the keyboard as well.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// QApplication::activeWindow() tells the two ways of losing activation apart: it is null while
// another program has the focus, and set when another window of this program has taken over.
void HelpWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Help goes away once the user turns to another window of the program; turning to another
    // program leaves it open, and a window that never became active is not closed either.
    if (isActiveWindow())
        m_hasBeenActive = true;
    else if (m_hasBeenActive && QApplication::activeWindow())
        close();
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    // A window closed already is unloaded: closing it again changes nothing.
    if (!isVisible())
        return;
    QMainWindow::closeEvent(event);
    // Sent once for each closing, as a second close has already returned above.
    m_main.controlReturned();
}

// Both page switches go through here, so that leaving the first page and coming back to it treat
// the same three labels.
void HelpWindow::setFirstPageVisible(bool visible)
{
    for (QLabel *label : {m_storyNote, m_linksNote, m_overviewText})
        label->setVisible(visible);
}

void HelpWindow::switchMore()
{
    const bool toMore = !m_moreShown;
    m_moreShown = toMore;
    m_buildingPicture->setVisible(toMore);
    // With the other button gone, What's New cannot be opened on top of this page. Otherwise going
    // back from one page would bring the first page up underneath the other.
    m_whatsNewButton->setVisible(!toMore);
    m_moreButton->setText(toMore ? backCaption : moreCaption);
    setFirstPageVisible(!toMore);
    m_settingsText->setVisible(toMore);
    m_toolsText->setVisible(toMore);
}

void HelpWindow::switchWhatsNew()
{
    const bool toWhatsNew = !m_whatsNewShown;
    m_whatsNewShown = toWhatsNew;
    m_newFeaturesPicture->setVisible(toWhatsNew);
    // Hidden for the same reason as its counterpart in switchMore(): only one of the two pages may
    // be open at a time.
    m_moreButton->setVisible(!toWhatsNew);
    m_whatsNewButton->setText(toWhatsNew ? backCaption : whatsNewCaption);
    setFirstPageVisible(!toWhatsNew);
    m_whatsNewText->setVisible(toWhatsNew);
}

// Hides both page buttons, so no click can reach the switches and bring the first page back. The
// page flags are left alone, and a second call changes nothing.
void HelpWindow::turnToGraphPage()
{
    m_overviewText->hide();
    m_titleLabel->setText(QStringLiteral("Bar Graph"));
    m_settingsText->hide();
    m_graphText->show();
    for (QWidget *other : std::initializer_list<QWidget *>{m_moreButton, m_linksNote, m_storyNote,
                                                           m_whatsNewText, m_whatsNewButton})
        other->hide();
}
