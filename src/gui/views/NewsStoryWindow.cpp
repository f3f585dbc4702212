/*
 * Shows a one-page news story in a modal dialog whose controls are built once and refilled at
 * every opening. The static command prepares the byline copy, then either builds the window, whose
 * constructor ends by loading it, or loads the one already kept, and runs it until it is closed.
 * Loading places the window, has the story composed into m_page and pushes that page into the
 * labels. The picture's caption is the exception: it is filled when the window is shown or
 * activated. Labels, caption and the copied article all read m_page, so it has to be composed
 * before any of them.
 */
#include "gui/views/NewsStoryWindow.h"

#include "gui/views/NewsStoryWindowNames.h"

#include "core/document/ShownDocument.h"
#include "core/scaling/WindowPlacement.h"
#include "core/scaling/WindowScaling.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/Clipboard.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/texttools/ClipboardCommands.h"
#include "gui/views/NewsStory.h"
#include "gui/views/StoryPictures.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/MenuBarKey.h"
#include "gui/widgets/WindowScaler.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include <cmath>

using namespace DesignedControls;
namespace Names = NewsStoryWindowNames;

namespace {

// Doubles as the headline's size when the page does not ask for the large one.
constexpr double designPoints = 8.25;
constexpr double largeHeadlinePoints = 9.75;
constexpr double captionPoints = 9.75;
const QColor magenta(255, 0, 255);
const QColor sidebarGrey(192, 192, 192);
const QString pictureName = QStringLiteral("Story picture");

} // namespace

// The order matters: the controls must exist before scaling, the client takes its minimum from the
// scaled size, and load needs both the labels and that size. The twips per pixel are read once
// here and reused for the drawn lines and for placing the window.
NewsStoryWindow::NewsStoryWindow(MainWindowInterface &main, Platform &platform,
                                 const StoryText::RandomDraw &draw, QWidget *parent)
    : QDialog(parent), m_main(main), m_platform(platform), m_twipsPerPixel(platform.screen.twipsPerPixel())
{
    setObjectName(Names::window);
    setWindowTitle(QStringLiteral("News Story"));

    auto *menuBar = new QMenuBar(this);
    MenuBarKey::add(*menuBar);
    menuBar->setObjectName(QStringLiteral("menubar"));
    QAction *exitItem = DesignedControls::addAction(menuBar, Names::exitItem, QStringLiteral("E&xit"));
    QAction *copyItem = DesignedControls::addAction(menuBar, Names::copyItem, QStringLiteral("&Copy"));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    fill(client, magenta, Qt::black);
    WindowScaler::design(client, QRect(0, 0, 9465, 6525), designPoints);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    createControls(client);
    // Rejecting only hides the dialog and ends its exec, so the window survives for the next
    // opening.
    connect(exitItem, &QAction::triggered, this, &QDialog::reject);
    connect(copyItem, &QAction::triggered, this, &NewsStoryWindow::copyArticle);

    // Placed rather than stretched: the page keeps its design size on every screen.
    WindowScaler::scale(this, WindowScaling(640, 480), m_twipsPerPixel);
    // The client has no layout of its own and so no size hint. This minimum, taken after scaling,
    // is what adjustSize finds when the window is placed.
    client->setMinimumSize(client->size());
    load(draw);
}

// Runs for new and kept windows alike, so it has to reset whatever an earlier opening left behind.
// The caption is not refilled here; the show event that follows does it.
void NewsStoryWindow::load(const StoryText::RandomDraw &draw)
{
    ProgramState &state = m_main.state();
    placeOnScreen(state);
    if (QWidget *focused = focusWidget())
        focused->clearFocus();

    // Override cursors stack in Qt, so this one needs exactly one restore, after the page is in
    // the labels.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_page = NewsStory::write(m_main.shownDocument(), state, draw);
    showPage();
    QGuiApplication::restoreOverrideCursor();
}

// Positions are design twips: at 15 twips to the pixel, the 45 high dateline rule is 3 pixels.
// Siblings created later lie over earlier ones, so the order of the calls is also the stacking
// order.
void NewsStoryWindow::createControls(QWidget *client)
{
    // Captions are the story's own words: no markup, no mnemonics, wrapped at blanks.
    QLabel *datelineRule = addWrappedLabel(client, Names::datelineRule, {240, 915, 9135, 45}, QString());
    QLabel *columnRule = addWrappedLabel(client, Names::columnRule, {6660, 1080, 45, 2985}, QString());
    QLabel *pictureRule = addWrappedLabel(client, Names::pictureRule, {7080, 3570, 1815, 30}, QString());
    QLabel *sidebarRule = addWrappedLabel(client, Names::sidebarRule, {7200, 4680, 2175, 45}, QString());
    for (QLabel *block : {datelineRule, columnRule, pictureRule, sidebarRule})
        fill(block, Qt::black);

    m_mastheadLabel = addWrappedLabel(client, Names::mastheadLabel, {240, 0, 9255, 735}, QString(), 22.5,
                                      WindowScaler::serifFamily());
    QFrame *mastheadLine = addRule(client, Names::mastheadLine, {360, 480}, {9360, 480}, m_twipsPerPixel);
    m_headlineLabel = addWrappedLabel(client, Names::headlineLabel, {240, 600, 9255, 375}, QString());
    m_articleLabel = addWrappedLabel(client, Names::articleLabel, {480, 960, 5655, 3255}, QString());
    m_secondColumnLabel =
        addWrappedLabel(client, Names::secondColumnLabel, {480, 4200, 6135, 2535}, QString());
    m_frameTop = addRule(client, Names::frameTop, {240, 4200}, {6840, 4200}, m_twipsPerPixel);
    m_frameSide = addRule(client, Names::frameSide, {6840, 4200}, {6840, 6600}, m_twipsPerPixel);

    m_captionTitle =
        addWrappedLabel(client, Names::captionTitle, {6480, 3120, 2895, 495}, QString(), captionPoints);
    m_captionTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Stands only until the window is first shown, when the page's own first caption line replaces
    // it.
    m_captionTitle->setText(ControlText::toControlText(StoryText::headquartersCaption));
    m_captionText =
        addWrappedLabel(client, Names::captionText, {7080, 3600, 1935, 3135}, QString(), captionPoints);

    // All three pictures use this one box, and only the first of them is ever visible.
    const QRect pictureBox(7080, 1080, 1815, 2295);
    m_picture = addWrappedLabel(client, Names::picture, pictureBox, QString());
    m_chartPicture = addWrappedLabel(client, Names::chartPicture, pictureBox, QString());
    m_greyBuildingPicture = addWrappedLabel(client, Names::greyBuildingPicture, pictureBox, QString());
    const auto pictures = {m_picture, m_chartPicture, m_greyBuildingPicture};
    for (QLabel *picture : pictures)
        picture->setFrameShape(QFrame::Box);
    // These two were created after m_picture in the same box, so they would cover it if they were
    // shown.
    m_chartPicture->hide();
    m_greyBuildingPicture->hide();

    QLabel *sidebarShadow = addWrappedLabel(client, Names::sidebarShadow, {7095, 4935, 105, 1800}, QString());
    fill(sidebarShadow, QColor(128, 128, 128));
    m_sidebarLabel = addWrappedLabel(client, Names::sidebarLabel, {7200, 5040, 2295, 1695}, QString(), 12);
    fill(m_sidebarLabel, sidebarGrey, Qt::black);
    // A starting text: the load at the end of the constructor replaces it with the page's sidebar.
    m_sidebarLabel->setText(ControlText::toControlText(StoryText::designSidebar));
    QFrame *sidebarTop = addRule(client, Names::sidebarTop, {7080, 4920}, {9465, 4920}, m_twipsPerPixel);
    QFrame *sidebarSide = addRule(client, Names::sidebarSide, {7080, 4920}, {7080, 6735}, m_twipsPerPixel);

    // The page's rules and blocks only decorate it; its texts are read by their words.
    for (QWidget *rule :
         std::initializer_list<QWidget *>{datelineRule, columnRule, pictureRule, sidebarRule, sidebarShadow,
                                          mastheadLine, m_frameTop, m_frameSide, sidebarTop, sidebarSide})
        AccessibleNames::markDecoration(rule);
    // A stock picture is named once it holds its image: an empty one is not read as a picture.
    AccessibleNames::setPictureName(m_picture, pictureName);
}

// Rounds to the nearest pixel, halves away from zero: at 15 twips to the pixel, 1000 twips is
// 66.67 and gives 67, where a plain cast would give 66.
QPoint NewsStoryWindow::toPixels(QPoint twips) const
{
    return QPoint(int(std::lround(twips.x() / m_twipsPerPixel)),
                  int(std::lround(twips.y() / m_twipsPerPixel)));
}

void NewsStoryWindow::placeOnScreen(const ProgramState &state)
{
    // A kept window the user moved, maximised or resized opens as a new one does.
    setWindowState(Qt::WindowNoState);
    // Size, position and the move inside the screen are settled in the normal state. Maximising
    // comes last, so that restoring the window returns it to this placement.
    adjustSize();
    const WindowPlacement placement = WindowPlacement::forScreen(state.screenWidth, state.screenHeight);
    move(toPixels(QPoint(int(placement.leftTwips), int(placement.topTwips))));
    WindowScaler::keepInside(this, m_platform.screen.availableArea());
    if (placement.maximised)
        setWindowState(Qt::WindowMaximized);
}

// Copies m_page into the labels and needs it composed already. It sets every part anew, including
// the frame's visibility, because a kept window still holds the previous page.
void NewsStoryWindow::showPage()
{
    m_mastheadLabel->setText(ControlText::toControlText(m_page.masthead));
    m_headlineLabel->setText(ControlText::toControlText(m_page.headline));
    // Starts from the label's present font so that its family survives; only weight and size
    // change, to 9.75 points for a large headline or 8.25 otherwise.
    QFont headline = m_headlineLabel->font();
    headline.setBold(true);
    headline.setPointSizeF(m_page.headlineLargeFont ? largeHeadlinePoints : designPoints);
    m_headlineLabel->setFont(headline);
    m_articleLabel->setText(ControlText::toControlText(m_page.paragraph1));
    m_secondColumnLabel->setText(ControlText::toControlText(m_page.paragraph2));
    m_frameTop->setVisible(m_page.frameShown);
    m_frameSide->setVisible(m_page.frameShown);
    m_sidebarLabel->setText(ControlText::toControlText(m_page.sidebar));
    showPicture();
}

// The size comes from inside the label's box frame, so the image does not run under the border.
void NewsStoryWindow::showPicture()
{
    // Only the picture the page shows is drawn; the stock picture it comes from holds the same
    // image, shared, and the other stays empty and unnamed while hidden, whatever an earlier
    // page showed.
    const QSize box = m_picture->contentsRect().size();
    const qreal ratio = devicePixelRatioF();
    // Stays null for the colourful building, which has no stock picture; the loop below then
    // empties both.
    QLabel *stock = nullptr;
    QPixmap image;
    switch (m_page.picture) {
    case StoryPicture::ColourfulBuilding:
        image = StoryPictures::colourfulBuilding(box, ratio);
        break;
    case StoryPicture::GreyBuilding:
        stock = m_greyBuildingPicture;
        image = StoryPictures::greyBuilding(box, ratio);
        break;
    case StoryPicture::FallingChart:
        stock = m_chartPicture;
        image = StoryPictures::fallingChart(box, ratio);
        break;
    }
    m_picture->setPixmap(image);
    // For the falling chart, m_chartPicture takes the image and the name while
    // m_greyBuildingPicture is cleared and loses its name.
    for (QLabel *each : {m_chartPicture, m_greyBuildingPicture}) {
        if (each == stock) {
            each->setPixmap(image);
            AccessibleNames::setPictureName(each, pictureName);
        } else {
            each->clear();
            AccessibleNames::setPictureName(each, QString());
        }
    }
}

// A kept window is shown again by exec after load, so this is also where the previous story's
// caption gives way to the new one. The event still goes on to QDialog.
bool NewsStoryWindow::event(QEvent *event)
{
    // Filled as the window is shown, so that its first paint holds the caption rather than the
    // activation painting it again; every activation fills it too.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        showPictureCaption();
    return QDialog::event(event);
}

// Reads only m_page, so repeating it at every activation changes nothing until another page is
// composed.
void NewsStoryWindow::showPictureCaption()
{
    m_captionTitle->setText(ControlText::toControlText(m_page.captionFirstLine));
    m_captionText->setText(ControlText::toControlText(m_page.captionSecondLine));
}

// Takes the text from m_page rather than from the labels, so it does not depend on how they
// convert or wrap it.
void NewsStoryWindow::copyArticle()
{
    ClipboardCommands::copyWrapped(m_platform.clipboard, StoryText::article(m_page));
    m_platform.dialogs.message(QStringLiteral("The article is copied to the Windows Clipboard"),
                               MessageIcon::Information, MessageButtons::Ok);
}

// The caller's pointer owns the window although it also has a Qt parent. That pointer must let go
// before the parent deletes its children; the window then takes itself off the parent's list.
void NewsStoryWindow::storyCommand(MainWindowInterface &main, Platform &platform,
                                   std::unique_ptr<NewsStoryWindow> &kept)
{
    // Has to come before either branch, since both compose the page and the headline names the
    // owner by this copy.
    NewsStory::prepareBylineCopy(main.state());
    // Each branch loads exactly once: the constructor does it for a new window, so load is called
    // only for a kept one.
    if (kept)
        kept->load();
    else
        kept = std::make_unique<NewsStoryWindow>(main, platform, StoryText::RandomDraw{}, &main.widget());
    // Blocks until the story is closed, so the main window is told of the return only afterwards.
    kept->exec();
    // Requests and refreshes run once the story has closed, on every platform.
    main.controlReturned();
}
