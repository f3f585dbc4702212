#pragma once

#include "core/sign/SignClock.h"
#include "core/sign/SignPhrases.h"

#include <QDialog>

class EightBitLineEdit;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
struct Platform;
struct ProgramState;

// The message sign: two short phrases flashed in capitals on changing colours; the phrases are
// also the message text the news story quotes.
class MessageSignWindow : public QDialog
{
    Q_OBJECT

public:
    MessageSignWindow(ProgramState &state, Platform &platform, QWidget *parent = nullptr,
            RandomDraw draw = clockSeededDraw());

    QLabel *Label1, *Label2, *Label3, *Label4;
    EightBitLineEdit *Text1;
    QPushButton *Command1;
    QTimer *Timer1;
    QAction *menuexit;

private:
    QLabel *addSignLine(const char *name);
    void confirm();
    void askSecondPhrase();
    void startSign();
    void tick();

    ProgramState &m_state;
    QWidget *m_client;
    SignPhrases m_phrases;
    SignClock m_clock;
};
