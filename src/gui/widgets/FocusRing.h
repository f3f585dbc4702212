#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

// A focus mark everyone can see: a ring two pixels wide around the control that has the focus,
// whatever its kind: one pixel on the ground beside it and one on its edge. Its colours are chosen
// against what the window shows there: one colour (black, white or a grey) where one stands at 3:1
// against every pixel it covers and the ground beside it; otherwise one for the outer pixel and one
// for the inner (a black and a white ring where the ground is dark and the control light), and
// any pixel its ring's colour does not stand out on takes one that does.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    // Marks the focused control of the window from now on.
    static void follow(QWidget &window);
    // From now on also every window the program does not build itself (message boxes, input
    // boxes, file dialogs), once a control of it takes the focus.
    static void followEveryWindow();

    // WCAG's contrast ratio, 1 to 21.
    static double contrast(const QColor &a, const QColor &b);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FocusRing(QWidget &window, QWidget &ground);
    // The window's ring on that ground, made the first time it is asked for.
    static FocusRing &on(QWidget &window, QWidget &ground);
    // Rings that control, or none.
    void ringControl(QWidget *control);
    void place();
    void chooseColours();
    void checkSoon();
    void checkColours();

    QWidget &m_window;
    QPointer<QWidget> m_control;
    QColor m_outer;
    QColor m_inner;
    // The pixels, in the ring's own place, that take another colour than their ring's.
    QList<std::pair<QPoint, QColor>> m_exceptions;
    bool m_grabbing = false;
    bool m_checkPending = false;
};
