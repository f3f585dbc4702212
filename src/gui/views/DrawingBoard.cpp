#include "gui/views/DrawingBoard.h"

#include "gui/platform/ControlText.h"
#include "gui/platform/RegularFile.h"

#include <QDebug>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cerrno>
#include <cstring>

DrawingBoard::DrawingBoard(QWidget *parent) : QWidget(parent)
{
    startEmpty();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage DrawingBoard::emptyImage(qreal pixelRatio) const
{
    QImage image(size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::black);
    return image;
}

void DrawingBoard::startEmpty()
{
    m_image = emptyImage(1);
    m_shown = emptyImage(devicePixelRatioF());
}

void DrawingBoard::loadPicture(const QString &fileName)
{
    // Read through the regular-file check: an image read by name would wait on a pipe.
    const QImage picture = QImage::fromData(RegularFile::read(fileName).value_or(QByteArray()));
    startEmpty();
    paintOnImage([&](QPainter &painter) { painter.drawImage(0, 0, picture); });
}

bool DrawingBoard::savePicture(const QString &fileName) const
{
    const auto failed = [&fileName](const QString &reason) {
        qWarning().noquote() << "could not write" << fileName << "-" << reason;
        return false;
    };
    QFile file;
    if (!RegularFile::open(file, fileName, QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    QImageWriter writer(&file, "BMP");
    if (!writer.write(m_image))
        return failed(writer.errorString());
    return file.flush() || failed(file.errorString());
}

void DrawingBoard::wipe()
{
    m_changed = true;
    startEmpty();
    update();
}

void DrawingBoard::setPen(const QColor &colour, int width)
{
    m_penColour = colour;
    m_penWidth = width;
}

// Both images take every drawing; a painter on the shown one works in points like the other.
template <typename Draw> void DrawingBoard::paintOnImage(Draw draw)
{
    for (QImage *image : {&m_image, &m_shown}) {
        QPainter painter(image);
        painter.setPen(QPen(m_penColour, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setFont(font());
        draw(painter);
    }
    update();
}

void DrawingBoard::plot(QPoint point)
{
    m_changed = true;
    paintOnImage([&](QPainter &painter) { painter.drawPoint(point); });
}

void DrawingBoard::drawLine(QPoint from, QPoint to)
{
    m_changed = true;
    paintOnImage([&](QPainter &painter) { painter.drawLine(from, to); });
}

int DrawingBoard::write(QPoint topLeft, const QString &text)
{
    m_changed = true;
    const QFontMetrics metrics(font());
    paintOnImage([&](QPainter &painter) { painter.drawText(topLeft + QPoint(0, metrics.ascent()), text); });
    return metrics.horizontalAdvance(text);
}

void DrawingBoard::paintEvent(QPaintEvent *event)
{
    const qreal ratio = m_shown.devicePixelRatio();
    const QRectF source(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio);
    QPainter(this).drawImage(QRectF(event->rect()), m_shown, source);
}

// The board is sized once its window is laid out; what was drawn before stays in the corner.
void DrawingBoard::resizeEvent(QResizeEvent *)
{
    const QImage before = m_image;
    const QImage shownBefore = m_shown;
    startEmpty();
    paintOnImage([&](QPainter &painter) {
        painter.drawImage(0, 0, painter.device() == &m_image ? before : shownBefore);
    });
}

void DrawingBoard::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->position().toPoint());
}

void DrawingBoard::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->position().toPoint());
}

void DrawingBoard::mouseReleaseEvent(QMouseEvent *)
{
    emit released();
}

// Characters go onto the board; keys that are not characters (Esc, Enter, Tab, Ctrl with a
// letter) would only leave a box glyph there, and are left to the window.
void DrawingBoard::keyPressEvent(QKeyEvent *event)
{
    const QString characters = ControlText::typedText(*event);
    if (characters.isEmpty() || characters.front() == u'\t')
        QWidget::keyPressEvent(event);
    else
        emit typed(characters);
}
