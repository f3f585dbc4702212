#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A focus mark everyone can see: a ring two pixels wide around the control that has the focus,
// whatever its kind: one pixel on the ground beside it and one on its edge. Its colour is chosen for the
// control and the ground it stands on, from what they show: black, white or a grey at 3:1 against both, or a
// black and a white ring of one pixel each where no one colour is.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    // Marks the focused control of the window from now on.
    static void follow(QWidget &window);

    // The colour that stands at 3:1 or more against every colour given, or an invalid colour.
    static QColor contrastingColour(const QList<QColor> &colours);
    // WCAG's contrast ratio, 1 to 21.
    static double contrast(const QColor &a, const QColor &b);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusRing(QWidget &window);
    void focusMoved(QWidget *now);
    void chooseColours(QWidget &control);
    void place();

    QWidget &m_window;
    QPointer<QWidget> m_control;
    QColor m_outer;
    QColor m_inner;
    QColor m_corner;
};
