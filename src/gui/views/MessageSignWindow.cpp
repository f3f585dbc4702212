/*
 * Asks for two short phrases in turn and then flashes them as a sign that fills the screen. Each
 * press of Ok goes to confirm(), where SignPhrases decides whether to close, ask for the second
 * phrase or start the sign. From then on a timer drives tick(), which moves SignClock on one step
 * and repaints from it. The clock alone knows the colours and which line is due; the window keeps
 * no flashing state of its own.
 */
#include "gui/views/MessageSignWindow.h"

#include "gui/views/MessageSignWindowNames.h"

#include "core/scaling/WindowScaling.h"
#include "core/search/EightBitCase.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/MenuBarKey.h"
#include "gui/widgets/ReadingOrder.h"
#include "gui/widgets/WindowColours.h"
#include "gui/widgets/WindowScaler.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace DesignedControls;
namespace Names = MessageSignWindowNames;

namespace {

constexpr int phraseLimit = 40;
// In milliseconds: the sign changes every second and a half.
constexpr int signInterval = 1500;
// Shared by both lines, which can lie on top of each other because tick() shows just one at a
// time.
const QRect signLine(600, 2040, 8295, 3615);

// Capitals are made on the eight-bit phrase before it is converted, so EightBitCase decides which
// letters change and not QString.
QString capitals(const std::string &phrase)
{
    return ControlText::toControlText(EightBitCase::upper(phrase));
}

} // namespace

MessageSignWindow::MessageSignWindow(ProgramState &state, Platform &platform, QWidget *parent,
                                     RandomDraw draw)
    : QDialog(parent), m_state(state), m_client(new QWidget(this)), m_clock(std::move(draw))
{
    setObjectName(Names::window);
    setWindowTitle(QStringLiteral("Message"));
    // The whole design screen; the sign is shown maximised anyway.
    WindowScaler::design(this, QRect(0, 0, 9600, 7200), 8.25);

    auto *menuBar = new QMenuBar(this);
    MenuBarKey::add(*menuBar);
    menuBar->setObjectName(QStringLiteral("menubar"));
    QAction *exitItem = DesignedControls::addAction(menuBar, Names::exitItem, QStringLiteral("E&xit"));
    m_client->setObjectName(QStringLiteral("client"));
    // The clock has colours before its first tick, and they serve while the phrases are typed.
    // White text is set here; tick() passes only the ground colours.
    fill(m_client, WindowColours::colour(m_clock.colours().window), Qt::white);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A QDialog has no menu bar of its own, unlike a QMainWindow; the layout keeps this one above
    // the client area.
    layout->setMenuBar(menuBar);
    layout->addWidget(m_client);
    createControls();

    m_signTimer = new QTimer(this);
    m_signTimer->setObjectName(Names::signTimer);
    m_signTimer->setInterval(signInterval);

    connect(m_okButton, &QPushButton::clicked, this, &MessageSignWindow::confirm);
    connect(exitItem, &QAction::triggered, this, &QDialog::close);
    connect(m_signTimer, &QTimer::timeout, this, &MessageSignWindow::tick);

    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight),
                        platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, platform.screen.availableArea());
    setWindowState(Qt::WindowMaximized);
    ReadingOrder::apply(*this);
    FocusRing::follow(*this);
    m_phraseBox->setFocus();
}

void MessageSignWindow::createControls()
{
    m_promptLabel = addLabel(m_client, Names::promptLabel, {1560, 4320, 2775, 255},
                             QStringLiteral("Enter first short text"));
    m_phraseBox = add<EightBitLineEdit>(m_client, Names::phraseBox, {1560, 4800, 6855, 285});
    m_phraseBox->setTypingLimit(phraseLimit);
    m_okButton = addButton(m_client, Names::okButton, {5040, 3960, 1215, 495}, QStringLiteral("O&k"));
    // Lets Enter in the phrase box press Ok, so both phrases can be given without the mouse.
    m_okButton->setDefault(true);
    const QString serif = WindowScaler::serifFamily();
    m_firstLine = addLabel(m_client, Names::firstLine, signLine, QString(), 39, serif);
    m_secondLine = addLabel(m_client, Names::secondLine, signLine, QString(), 39, serif);
    for (QLabel *line : {m_firstLine, m_secondLine}) {
        line->setAlignment(Qt::AlignCenter);
        line->setWordWrap(true);
        fill(line, WindowColours::colour(m_clock.colours().firstLine), Qt::white);
        line->hide();
    }
    // Reaches from 1320 to 2055 and so overlaps the top of the sign lines, at 2040, by 15 units.
    m_colourBar = add<QLabel>(m_client, Names::colourBar, {600, 1320, 8295, 735});
    m_colourBar->setAutoFillBackground(true);
    m_colourBar->hide();
    m_phraseBox->setAccessibleName(QStringLiteral("Message text"));
    AccessibleNames::markDecoration(m_colourBar);
}

void MessageSignWindow::confirm()
{
    switch (m_phrases.confirm(m_phraseBox->fileText(), m_state.messageText)) {
    case SignPhrases::Next::Close:
        close();
        break;
    case SignPhrases::Next::AskSecond:
        askSecondPhrase();
        break;
    case SignPhrases::Next::Flash:
        startSign();
        break;
    }
}

// The same box and button serve again: the box is emptied, and the next Ok comes back to
// confirm(). The first phrase goes into its label now, which stays hidden until the sign runs.
void MessageSignWindow::askSecondPhrase()
{
    m_firstLine->setText(capitals(m_phrases.first()));
    m_phraseBox->clear();
    m_phraseBox->setFocus();
    m_promptLabel->setText(QStringLiteral("enter SECOND short phrase"));
}

void MessageSignWindow::startSign()
{
    m_phraseBox->hide();
    m_promptLabel->hide();
    m_okButton->hide();
    m_secondLine->setText(capitals(m_phrases.second()));
    // The first timeout comes a full interval later, so for 1.5 seconds neither line nor colour
    // bar is visible. The first line needs no text here, as askSecondPhrase() has set it.
    m_signTimer->start();
}

void MessageSignWindow::tick()
{
    // Moves on before anything is read, so that the colours and the choice of line belong to the
    // same step.
    m_clock.tick();
    const SignColours &colours = m_clock.colours();
    fill(m_client, WindowColours::colour(colours.window));
    fill(m_firstLine, WindowColours::colour(colours.firstLine));
    fill(m_secondLine, WindowColours::colour(colours.secondLine));
    fill(m_colourBar, WindowColours::colour(m_clock.barColour()));
    m_firstLine->setVisible(m_clock.firstLineShown());
    m_secondLine->setVisible(!m_clock.firstLineShown());
    // Hidden since createControls(); this matters on the first tick and changes nothing on later
    // ones.
    m_colourBar->show();
}
