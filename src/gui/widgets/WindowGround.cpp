/*
 * Fills whatever area needs repainting with one stored colour.
 */
#include "gui/widgets/WindowGround.h"

#include <QPaintEvent>
#include <QPainter>

WindowGround::WindowGround(QWidget *parent) : QWidget(parent)
{
    // Qt then skips erasing the background, so paintEvent must cover the whole exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowGround::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void WindowGround::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), m_colour);
}
