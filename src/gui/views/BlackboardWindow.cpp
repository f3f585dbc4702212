#include "gui/views/BlackboardWindow.h"

#include "gui/app/ProgramState.h"
#include "gui/app/WindowScaler.h"
#include "core/scaling/WindowScaling.h"
#include "core/colours/Palette.h"
#include "gui/mainwindow/WindowColours.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/platform/UserFiles.h"
#include "gui/views/ControlSetup.h"
#include "gui/views/DrawingBoard.h"
#include "core/scaling/WindowPlacement.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int firstPaletteColour = 8;
constexpr int penWidth = 3;
constexpr int eraserWidth = 12;

using ControlSetup::fill;
using ControlSetup::place;

QLabel *addLabel(QWidget *client, const char *name, const QRect &twips, const QString &caption)
{
    auto *label = place(new QLabel(caption, client), name, twips);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame *addSwatch(QWidget *client, const QString &name, const QRect &twips)
{
    auto *swatch = place(new QFrame(client), name, twips);
    swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return swatch;
}

} // namespace

BlackboardWindow::BlackboardWindow(const ProgramState &state, Platform &platform, QWidget *parent)
    : QDialog(parent), m_platform(platform), m_twipsPerPixel(platform.screen.twipsPerPixel())
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Maiin Program Blackboard"));

    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menubar"));
    menuexit = menuBar->addAction(QStringLiteral("E&xit"));
    menuexit->setObjectName(QStringLiteral("menuexit"));
    menuerase = menuBar->addAction(QStringLiteral("E&rase"));
    menuerase->setObjectName(QStringLiteral("menuerase"));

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

    connect(menuexit, &QAction::triggered, this, &BlackboardWindow::exitSaving);
    connect(menuerase, &QAction::triggered, Picture1, &DrawingBoard::wipe);
    connect(Command1, &QPushButton::clicked, this, [this] { choosePen(Palette::black, eraserWidth); });
    connect(Picture1, &DrawingBoard::pressed, this, [this](QPoint at) { m_stroke.press(toTwips(at)); });
    connect(Picture1, &DrawingBoard::moved, this, &BlackboardWindow::boardMoved);
    connect(Picture1, &DrawingBoard::released, this, [this] { m_stroke.release(); });
    connect(Picture1, &DrawingBoard::typed, this, &BlackboardWindow::boardTyped);

    // Placed rather than stretched: the controls keep their design size on every screen.
    WindowScaler::scale(this, WindowScaling(640, 480), m_twipsPerPixel);
    client->setMinimumSize(client->size());
    placeOnScreen(state);

    // One name for saving and loading: the file systems here tell letter case apart.
    Picture1->loadPicture(UserFiles::boardFile());
    choosePen(Palette::white, penWidth);
    for (int i = 0; i < int(Picture3.size()); ++i)
        fill(Picture3[i], WindowColours::colour(firstPaletteColour + i));
    nameControls();
    Picture1->setFocus();
}

void BlackboardWindow::nameControls()
{
    Picture1->setAccessibleName(QStringLiteral("Blackboard"));
    Picture2->setAccessibleName(QStringLiteral("Current chalk"));
    const char *const chalks[] = {"Grey",      "Light blue",    "Light green", "Light cyan",
                                  "Light red", "Light magenta", "Yellow",      "White"};
    for (std::size_t i = 0; i < Picture3.size() && i < std::size(chalks); ++i)
        Picture3[i]->setAccessibleName(QString::fromLatin1(chalks[i]) + QStringLiteral(" chalk"));
}

void BlackboardWindow::createControls(QWidget *client)
{
    Label1 =
        addLabel(client, "Label1", {0, 0, 9615, 375},
                 QStringLiteral(" Drag Mouse to Draw.  Position mouse and Click Mouse Button thenType Text"
                                "    (this is separate from .kov files)"));
    fill(Label1, QColor(255, 255, 128), Qt::black);
    Picture1 = place(new DrawingBoard(client), "Picture1", {0, 360, 9615, 5895}, 12);
    Label2 = addLabel(client, "Label2", {120, 6240, 735, 255}, QStringLiteral("current"));
    Picture2 = addSwatch(client, "Picture2", {840, 6240, 735, 375});
    Command1 = place(new QPushButton(QStringLiteral("eraser"), client), "Command1", {1800, 6240, 735, 375});
    Label3 = addLabel(client, "Label3", {2880, 6240, 495, 255}, QStringLiteral("Color:"));
    for (int i = 0; i < int(Picture3.size()); ++i) {
        Picture3[i] =
            addSwatch(client, QStringLiteral("Picture3(%1)").arg(i), {3480 + 720 * i, 6240, 615, 375});
        Picture3[i]->installEventFilter(this);
    }
}

void BlackboardWindow::placeOnScreen(const ProgramState &state)
{
    adjustSize();
    const WindowPlacement placement = WindowPlacement::forScreen(state.screenWidth, state.screenHeight);
    move(toPixels({placement.leftTwips, placement.topTwips}));
    WindowScaler::keepInside(this, m_platform.screen.availableArea());
    if (placement.maximised)
        setWindowState(Qt::WindowMaximized);
}

bool BlackboardWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto swatch = std::find(Picture3.begin(), Picture3.end(), watched);
    if (swatch != Picture3.end() && event->type() == QEvent::MouseButtonPress)
        choosePen(firstPaletteColour + int(swatch - Picture3.begin()), penWidth);
    return QDialog::eventFilter(watched, event);
}

// Only Exit keeps the drawing, so a stray Esc must not close the window and throw it away.
void BlackboardWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

// The eraser is only a wide pen in the board's own black.
void BlackboardWindow::choosePen(int colourNumber, int width)
{
    fill(Picture2, WindowColours::colour(colourNumber));
    Picture1->setPen(WindowColours::colour(colourNumber), width);
}

void BlackboardWindow::boardMoved(QPoint position)
{
    const std::optional<BoardMark> mark = m_stroke.move(toTwips(position));
    if (!mark)
        return;
    Picture1->plot(position);
    if (mark->lineFrom)
        Picture1->drawLine(toPixels(*mark->lineFrom), position);
}

void BlackboardWindow::boardTyped(const QString &text)
{
    const int width = Picture1->write(toPixels(m_stroke.textPosition()), text);
    m_stroke.advanceText(width * m_twipsPerPixel);
}

// An unchanged board is not written again: the file already holds it.
void BlackboardWindow::exitSaving()
{
    const QString file = UserFiles::boardFile();
    if (Picture1->isChanged() && !(UserFiles::makeFolderFor(file) && Picture1->savePicture(file)))
        m_platform.dialogs.message(QStringLiteral("The blackboard could not be saved as black.bmp."),
                                   MessageIcon::Stop, MessageButtons::Ok);
    accept();
}

BoardPoint BlackboardWindow::toTwips(QPoint pixels) const
{
    return {pixels.x() * m_twipsPerPixel, pixels.y() * m_twipsPerPixel};
}

QPoint BlackboardWindow::toPixels(BoardPoint twips) const
{
    return QPoint(int(std::lround(twips.x / m_twipsPerPixel)), int(std::lround(twips.y / m_twipsPerPixel)));
}
