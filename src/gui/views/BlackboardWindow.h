#pragma once

#include "core/board/BoardStroke.h"

#include <QDialog>

#include <array>

class DrawingBoard;
class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
struct Platform;
struct ProgramState;

// The blackboard: drawing and typing on a board that belongs to no document and is kept in
// "black.bmp" in the program's data folder.
class BlackboardWindow : public QDialog
{
    Q_OBJECT

public:
    BlackboardWindow(const ProgramState &state, Platform &platform, QWidget *parent = nullptr);

    QLabel *Label1, *Label2, *Label3;
    DrawingBoard *Picture1;
    QFrame *Picture2;
    QPushButton *Command1;
    std::array<QFrame *, 8> Picture3{};
    QAction *menuexit, *menuerase;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls(QWidget *client);
    void nameControls();
    void placeOnScreen(const ProgramState &state);
    void choosePen(int colourNumber, int width);
    void boardMoved(QPoint position);
    void boardTyped(const QString &text);
    void exitSaving();

    BoardPoint toTwips(QPoint pixels) const;
    QPoint toPixels(BoardPoint twips) const;

    Platform &m_platform;
    double m_twipsPerPixel;
    BoardStroke m_stroke;
};
