#pragma once

#include <QWidget>

class QToolButton;

// A pair of arrows, up over down, each click one step. The pair is one stop for Tab: the Up and
// Down keys click its arrows, and the window's focus ring around them shows that it has the focus.
class SpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit SpinButton(QWidget *parent = nullptr);

    // Object names "up" and "down".
    QToolButton *upArrow() const { return m_up; }
    QToolButton *downArrow() const { return m_down; }
    // Names the pair for screen readers, and its arrows after it.
    void setName(const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};
