#pragma once

#include "core/sign/SignClock.h"
#include "core/sign/SignPhrases.h"

#include <QDialog>

class EightBitLineEdit;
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

private:
    void createControls();
    void confirm();
    void askSecondPhrase();
    void startSign();
    void tick();

    ProgramState &m_state;
    QWidget *m_client;
    SignPhrases m_phrases;
    SignClock m_clock;

    QLabel *m_promptLabel = nullptr;
    EightBitLineEdit *m_phraseBox = nullptr;
    QPushButton *m_okButton = nullptr;
    QLabel *m_firstLine = nullptr;
    QLabel *m_secondLine = nullptr;
    QLabel *m_colourBar = nullptr;
    QTimer *m_signTimer = nullptr;
};
