/*
 * Builds the blackboard window and turns mouse and key signals from its board into drawn marks and
 * text. The board reports pixels; these are converted to twips for the stroke, which decides what
 * to draw, and its answers are converted back for the board. Chalks and eraser all go through
 * choosePen, so the shown colour and the pen stay in step. The picture is loaded during
 * construction and written only by the Exit command.
 */
#include "gui/views/BlackboardWindow.h"

#include "gui/platform/AccessibleNames.h"
#include "gui/views/BlackboardWindowNames.h"

#include "core/colours/Palette.h"
#include "core/scaling/WindowPlacement.h"
#include "core/scaling/WindowScaling.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/platform/UserFiles.h"
#include "gui/views/ChalkSwatch.h"
#include "gui/views/DrawingBoard.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/MenuBarKey.h"
#include "gui/widgets/ReadingOrder.h"
#include "gui/widgets/WindowColours.h"
#include "gui/widgets/WindowScaler.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Chalk i draws in palette colour 8 + i, so the eight chalks cover colours 8 to 15.
constexpr int firstPaletteColour = 8;
constexpr int penWidth = 3;
constexpr int eraserWidth = 12;

} // namespace

using namespace DesignedControls;
namespace Names = BlackboardWindowNames;

// The order matters: controls must exist before they are connected, scaled, coloured or named, and
// the window is scaled before it is placed, because placing depends on its size.
BlackboardWindow::BlackboardWindow(const ProgramState &state, Platform &platform, QWidget *parent)
    : QDialog(parent), m_platform(platform), m_twipsPerPixel(platform.screen.twipsPerPixel())
{
    setObjectName(Names::window);
    setWindowTitle(QStringLiteral("Maiin Program Blackboard"));

    auto *menuBar = new QMenuBar(this);
    MenuBarKey::add(*menuBar);
    menuBar->setObjectName(QStringLiteral("menubar"));
    createMenus(menuBar);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    fill(client, Qt::black, Qt::white);
    // Room for every control; the board and its label reach a little past the design width.
    WindowScaler::design(client, QRect(0, 0, 9615, 6615), 8.25);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    createControls(client);
    connectControls();

    // Placed rather than stretched: the controls keep their design size on every screen.
    WindowScaler::scale(this, WindowScaling(640, 480), m_twipsPerPixel);
    // Taken after scaling, so the layout cannot squeeze the client below its scaled size.
    client->setMinimumSize(client->size());
    placeOnScreen(state);

    // One name for saving and loading: the file systems here tell letter case apart.
    m_board->loadPicture(UserFiles::boardFile());
    // Needs the current-chalk frame and the board, both made in createControls. The window thus
    // opens with white chalk at the normal width.
    choosePen(Palette::white, penWidth);
    for (int i = 0; i < int(m_chalks.size()); ++i)
        fill(m_chalks[i], WindowColours::colour(firstPaletteColour + i));
    nameControls();
    ReadingOrder::apply(*this);
    FocusRing::follow(*this);
    // Typing goes to the widget with the focus, so the user can write on the board without
    // clicking it first.
    m_board->setFocus();
}

void BlackboardWindow::nameControls()
{
    AccessibleNames::setRole(m_board, QAccessible::Canvas);
    m_board->setAccessibleName(QStringLiteral("Blackboard"));
    m_currentChalk->setAccessibleName(QStringLiteral("Current chalk"));
    // The order must follow the palette from colour 8 on, since each name is matched to its chalk
    // by index alone. The loop stops at the shorter of the two arrays.
    const char *const chalks[] = {"Grey",      "Light blue",    "Light green", "Light cyan",
                                  "Light red", "Light magenta", "Yellow",      "White"};
    for (std::size_t i = 0; i < m_chalks.size() && i < std::size(chalks); ++i) {
        AccessibleNames::setRole(m_chalks[i], QAccessible::Button);
        m_chalks[i]->setAccessibleName(QString::fromLatin1(chalks[i]) + QStringLiteral(" chalk"));
    }
}

void BlackboardWindow::createMenus(QMenuBar *bar)
{
    m_exitItem = DesignedControls::addAction(bar, Names::exitItem, QStringLiteral("E&xit"));
    m_eraseItem = DesignedControls::addAction(bar, Names::eraseItem, QStringLiteral("E&rase"));
}

// Positions and sizes are in twips. The board spans 360 to 6255, so it overlaps the hint above and
// the row below by 15 twips each. Later siblings lie on top in Qt, so the order of creation
// decides which one shows there.
void BlackboardWindow::createControls(QWidget *client)
{
    QLabel *hint =
        addLabel(client, Names::hintLabel, {0, 0, 9615, 375},
                 QStringLiteral(" Drag Mouse to Draw.  Position mouse and Click Mouse Button thenType Text"
                                "    (this is separate from .kov files)"));
    fill(hint, QColor(255, 255, 128), Qt::black);
    m_board = add<DrawingBoard>(client, Names::board, {0, 360, 9615, 5895}, 12);
    QLabel *current = addLabel(client, Names::currentLabel, {120, 6240, 735, 255}, QStringLiteral("current"));
    m_currentChalk = add<QFrame>(client, Names::currentChalk, {840, 6240, 735, 375});
    m_eraserButton = addButton(client, Names::eraserButton, {1800, 6240, 735, 375}, QStringLiteral("eraser"));
    QLabel *colour = addLabel(client, Names::colourLabel, {2880, 6240, 495, 255}, QStringLiteral("Color:"));
    for (QLabel *label : {hint, current, colour})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Chalks are 615 wide at steps of 720, leaving gaps of 105. The last starts at 3480 + 720 * 7
    // = 8520 and ends at 9135, inside the design width of 9615.
    for (int i = 0; i < int(m_chalks.size()); ++i)
        m_chalks[i] = add<ChalkSwatch>(client, arrayName(Names::chalk, i), {3480 + 720 * i, 6240, 615, 375});
    m_currentChalk->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

// Press, move and release all feed the one stroke, which is how boardMoved knows whether a
// movement should draw. The index i is captured by value because each connection outlives its turn
// of the loop.
void BlackboardWindow::connectControls()
{
    connect(m_exitItem, &QAction::triggered, this, &BlackboardWindow::exitSaving);
    connect(m_eraseItem, &QAction::triggered, m_board, &DrawingBoard::wipe);
    connect(m_eraserButton, &QPushButton::clicked, this, [this] { choosePen(Palette::black, eraserWidth); });
    connect(m_board, &DrawingBoard::pressed, this, [this](QPoint at) { m_stroke.press(toTwips(at)); });
    connect(m_board, &DrawingBoard::moved, this, &BlackboardWindow::boardMoved);
    connect(m_board, &DrawingBoard::released, this, [this] { m_stroke.release(); });
    connect(m_board, &DrawingBoard::typed, this, &BlackboardWindow::boardTyped);
    for (int i = 0; i < int(m_chalks.size()); ++i)
        connect(m_chalks[i], &ChalkSwatch::chosen, this,
                [this, i] { choosePen(firstPaletteColour + i, penWidth); });
}

void BlackboardWindow::placeOnScreen(const ProgramState &state)
{
    // The size is settled first, so that keeping the window inside the screen works with its final
    // measure. Maximising comes last, after the normal position has been set.
    adjustSize();
    const WindowPlacement placement = WindowPlacement::forScreen(state.screenWidth, state.screenHeight);
    move(toPixels({placement.leftTwips, placement.topTwips}));
    WindowScaler::keepInside(this, m_platform.screen.availableArea());
    if (placement.maximised)
        setWindowState(Qt::WindowMaximized);
}

// Only Exit keeps the drawing, so a stray Esc must not close the window and throw it away.
void BlackboardWindow::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject the dialog on this key. Accepting the event here also keeps it from
    // passing on to a parent widget.
    if (event->matches(QKeySequence::Cancel))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

// The eraser is only a wide pen in the board's own black.
void BlackboardWindow::choosePen(int colourNumber, int width)
{
    // The frame and the pen are set from the same number, so the frame turns black while the
    // eraser is in use.
    fill(m_currentChalk, WindowColours::colour(colourNumber));
    m_board->setPen(WindowColours::colour(colourNumber), width);
}

void BlackboardWindow::boardMoved(QPoint position)
{
    // Without a mark the movement leaves no trace. With one, a point is plotted, and a line joins
    // it to the earlier place if the stroke names one.
    const std::optional<BoardMark> mark = m_stroke.move(toTwips(position));
    if (!mark)
        return;
    m_board->plot(position);
    if (mark->lineFrom)
        m_board->drawLine(toPixels(*mark->lineFrom), position);
}

void BlackboardWindow::boardTyped(const QString &text)
{
    const int width = m_board->write(toPixels(m_stroke.textPosition()), text);
    // The board returns the written width in pixels, while the stroke counts in twips: 40 pixels
    // at 15 twips each advance it by 600, so the next text follows on.
    m_stroke.advanceText(width * m_twipsPerPixel);
}

// An unchanged board is not written again: the file already holds it.
void BlackboardWindow::exitSaving()
{
    const QString file = UserFiles::boardFile();
    QString failure;
    // The conditions run from left to right: an unchanged board touches no file, and the folder is
    // made before the picture is saved. Whichever step fails supplies the reason shown in the
    // message.
    if (m_board->isChanged() &&
        !(UserFiles::makeFolderFor(file, failure) && m_board->savePicture(file, failure)))
        m_platform.dialogs.message(QStringLiteral("The blackboard could not be saved as black.bmp.\r\n") +
                                       failure,
                                   MessageIcon::Stop, MessageButtons::Ok);
    accept();
}

BoardPoint BlackboardWindow::toTwips(QPoint pixels) const
{
    return {pixels.x() * m_twipsPerPixel, pixels.y() * m_twipsPerPixel};
}

// Rounds to the nearest pixel, because a fractional scale may turn 100 pixels into 99.999 on the
// way back, and cutting that off would shift the mark by one.
QPoint BlackboardWindow::toPixels(BoardPoint twips) const
{
    return QPoint(int(std::lround(twips.x / m_twipsPerPixel)), int(std::lround(twips.y / m_twipsPerPixel)));
}
