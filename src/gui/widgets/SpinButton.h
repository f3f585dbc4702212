#pragma once

#include <QWidget>

#include <functional>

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

    // What the arrows step, as the window holds it, and its range: screen readers read it and
    // set it.
    void setValueSource(std::function<int()> read, int minimum, int maximum, int step);
    int value() const;
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int step() const { return m_step; }
    // A value a screen reader sets, handed to the window.
    void enterValue(int value);
    // Tells screen readers that the value changed.
    void announceValue();

signals:
    void valueEntered(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
    std::function<int()> m_read;
    int m_minimum = 0;
    int m_maximum = 0;
    int m_step = 1;
};
