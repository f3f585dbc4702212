/*
 * Declares a dialog that stands between a board working in pixels and a stroke working in twips,
 * with a pair of conversions joining them.
 */
#pragma once

#include "core/board/BoardStroke.h"

#include <QDialog>

#include <array>

class ChalkSwatch;
class DrawingBoard;
class QFrame;
class QAction;
class QKeyEvent;
class QMenuBar;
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

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createMenus(QMenuBar *bar);
    void createControls(QWidget *client);
    void connectControls();
    void nameControls();
    void placeOnScreen(const ProgramState &state);
    void choosePen(int colourNumber, int width);
    void boardMoved(QPoint position);
    void boardTyped(const QString &text);
    void exitSaving();

    BoardPoint toTwips(QPoint pixels) const;
    QPoint toPixels(BoardPoint twips) const;

    // Held by reference and used again on Exit, so it must outlive the window.
    Platform &m_platform;
    // Read once at construction; both conversions must use the same value for points to return to
    // their place.
    double m_twipsPerPixel;
    BoardStroke m_stroke;

    // The pointers below are null until the constructor creates the controls, which belong to
    // their Qt parents and are not deleted here.
    QAction *m_exitItem = nullptr;
    QAction *m_eraseItem = nullptr;
    DrawingBoard *m_board = nullptr;
    QFrame *m_currentChalk = nullptr;
    QPushButton *m_eraserButton = nullptr;
    std::array<ChalkSwatch *, 8> m_chalks{};
};
