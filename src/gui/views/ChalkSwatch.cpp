/*
 * Turns a press of any mouse button, or of Space, Return or Enter while focused, into the one
 * signal chosen().
 */
#include "gui/views/ChalkSwatch.h"

#include <QKeyEvent>
#include <QMouseEvent>

ChalkSwatch::ChalkSwatch(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void ChalkSwatch::mousePressEvent(QMouseEvent *event)
{
    emit chosen();
    QFrame::mousePressEvent(event);
}

void ChalkSwatch::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit chosen();
        event->accept();
        break;
    default:
        // QFrame ignores the rest, leaving them to the parent.
        QFrame::keyPressEvent(event);
    }
}
