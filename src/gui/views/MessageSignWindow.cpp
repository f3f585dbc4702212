#include "gui/views/MessageSignWindow.h"

#include "gui/app/ProgramState.h"
#include "gui/app/WindowScaler.h"
#include "core/scaling/WindowScaling.h"
#include "gui/mainwindow/WindowColours.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "core/search/EightBitCase.h"
#include "gui/views/ControlSetup.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using ControlSetup::fill;
using ControlSetup::place;

namespace {

constexpr int phraseLimit = 40;
constexpr int signInterval = 1500;
const QRect signLine(600, 2040, 8295, 3615);

QString capitals(const std::string &phrase)
{
    return ControlText::toControlText(EightBitCase::upper(phrase));
}

} // namespace

MessageSignWindow::MessageSignWindow(ProgramState &state, Platform &platform, QWidget *parent, RandomDraw draw)
    : QDialog(parent), m_state(state), m_client(new QWidget(this)), m_clock(std::move(draw))
{
    setObjectName(QStringLiteral("welcome"));
    setWindowTitle(QStringLiteral("Message"));
    // The whole design screen; the sign is shown maximised anyway.
    WindowScaler::design(this, QRect(0, 0, 9600, 7200), 8.25);

    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menubar"));
    menuexit = menuBar->addAction(QStringLiteral("E&xit"));
    menuexit->setObjectName(QStringLiteral("menuexit"));
    m_client->setObjectName(QStringLiteral("client"));
    fill(m_client, WindowColours::colour(m_clock.colours().window), Qt::white);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_client);

    Label3 = place(new QLabel(QStringLiteral("Enter first short text"), m_client), "Label3",
                   {1560, 4320, 2775, 255});
    Text1 = place(new EightBitLineEdit(m_client), "Text1", {1560, 4800, 6855, 285});
    Text1->setTypingLimit(phraseLimit);
    Command1 = place(new QPushButton(QStringLiteral("O&k"), m_client), "Command1", {5040, 3960, 1215, 495});
    Command1->setDefault(true);
    Label1 = addSignLine("Label1");
    Label2 = addSignLine("Label2");
    Label4 = place(new QLabel(m_client), "Label4", {600, 1320, 8295, 735});
    Label4->setAutoFillBackground(true);
    Label4->hide();
    Text1->setAccessibleName(QStringLiteral("Message text"));
    AccessibleNames::setEmptyCaptionName(Label1, QStringLiteral("First sign line"));
    AccessibleNames::setEmptyCaptionName(Label2, QStringLiteral("Second sign line"));
    AccessibleNames::setEmptyCaptionName(Label4, QStringLiteral("Message"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(signInterval);

    connect(Command1, &QPushButton::clicked, this, &MessageSignWindow::confirm);
    connect(menuexit, &QAction::triggered, this, &QDialog::close);
    connect(Timer1, &QTimer::timeout, this, &MessageSignWindow::tick);

    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight),
                        platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, platform.screen.availableArea());
    setWindowState(Qt::WindowMaximized);
    Text1->setFocus();
}

QLabel *MessageSignWindow::addSignLine(const char *name)
{
    auto *line = place(new QLabel(m_client), name, signLine, 39, WindowScaler::serifFamily());
    line->setTextFormat(Qt::PlainText);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    fill(line, WindowColours::colour(m_clock.colours().firstLine), Qt::white);
    line->hide();
    return line;
}

void MessageSignWindow::confirm()
{
    switch (m_phrases.confirm(Text1->fileText(), m_state.messageText)) {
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

void MessageSignWindow::askSecondPhrase()
{
    Label1->setText(capitals(m_phrases.first()));
    Text1->clear();
    Text1->setFocus();
    Label3->setText(QStringLiteral("enter SECOND short phrase"));
}

void MessageSignWindow::startSign()
{
    Text1->hide();
    Label3->hide();
    Command1->hide();
    Label2->setText(capitals(m_phrases.second()));
    Timer1->start();
}

void MessageSignWindow::tick()
{
    m_clock.tick();
    const SignColours &colours = m_clock.colours();
    fill(m_client, WindowColours::colour(colours.window));
    fill(Label1, WindowColours::colour(colours.firstLine));
    fill(Label2, WindowColours::colour(colours.secondLine));
    fill(Label4, WindowColours::colour(m_clock.barColour()));
    Label1->setVisible(m_clock.firstLineShown());
    Label2->setVisible(!m_clock.firstLineShown());
    Label4->show();
}
