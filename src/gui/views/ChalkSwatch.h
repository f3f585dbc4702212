#pragma once

#include <QFrame>

class QKeyEvent;
class QMouseEvent;

// One of the blackboard's chalk colours: chosen by a click, or from the keyboard by Space or
// Enter once Tab has reached it.
class ChalkSwatch : public QFrame
{
    Q_OBJECT

public:
    explicit ChalkSwatch(QWidget *parent = nullptr);

signals:
    void chosen();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
