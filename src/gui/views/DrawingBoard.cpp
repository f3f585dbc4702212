#include "gui/views/DrawingBoard.h"

#include "core/document/OwnFileLink.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/RegularFile.h"
#include "gui/platform/SafeSaveFile.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

DrawingBoard::DrawingBoard(QWidget *parent) : QWidget(parent)
{
    startEmpty();
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips clearing the background, which is sound because paintEvent covers the whole
    // exposed area from an opaque image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage DrawingBoard::emptyImage(qreal pixelRatio) const
{
    // A board of 600 by 400 points at ratio 1.5 gets 900 by 600 pixels; the ratio set on the image
    // lets painters go on working in points.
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

namespace {

// Four times the board's design size each way (641 by 393 points), 32 bits a pixel, behind the
// largest bitmap header: about 16 MiB. A bigger file is no board of ours and is never read.
constexpr QSize largestPicture(4 * 641, 4 * 393);
constexpr qint64 largestPictureFile = qint64(largestPicture.width()) * largestPicture.height() * 4 + 138;

} // namespace

void DrawingBoard::loadPicture(const QString &fileName)
{
    startEmpty();
    // Opened through the regular-file check (an image read by name would wait on a pipe), and
    // decoded from the open file rather than read whole into memory.
    QFile file;
    if (!RegularFile::open(file, fileName, QIODevice::ReadOnly))
        return;
    if (file.size() > largestPictureFile) {
        qWarning().noquote() << "left" << fileName << "as it is: at" << file.size()
                             << "bytes it is larger than any board";
        return;
    }
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (size.width() > largestPicture.width() || size.height() > largestPicture.height()) {
        qWarning().noquote() << "left" << fileName << "as it is: a picture larger than any board";
        return;
    }
    const QImage picture = reader.read();
    paintOnImage([&](QPainter &painter) { painter.drawImage(0, 0, picture); });
}

bool DrawingBoard::savePicture(const QString &fileName, QString &failure) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(m_image)) {
        failure = writer.errorString();
        return false;
    }
    const QString target = QFile::decodeName(
        QByteArray::fromStdString(OwnFileLink::writablePath(QFile::encodeName(fileName).toStdString())));
    return SafeSaveFile::replace(target, bytes, failure);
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
    // `draw` runs once for each image, so it must not change anything that its second run depends
    // on. Pen and font are set each time because a new painter starts with defaults.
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
    // drawText places the baseline, so the point moves down by the ascent to make topLeft the
    // upper corner of the text.
    paintOnImage([&](QPainter &painter) { painter.drawText(topLeft + QPoint(0, metrics.ascent()), text); });
    return metrics.horizontalAdvance(text);
}

void DrawingBoard::paintEvent(QPaintEvent *event)
{
    const qreal ratio = m_shown.devicePixelRatio();
    // The exposed area is given in points and the source in image pixels: at ratio 1.5, a 20 by 20
    // area at (10, 10) is read from (15, 15) as 30 by 30.
    const QRectF source(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio);
    QPainter(this).drawImage(QRectF(event->rect()), m_shown, source);
}

// The board is sized once its window is laid out; what was drawn before stays in the corner.
void DrawingBoard::resizeEvent(QResizeEvent *)
{
    // Both old images are kept because startEmpty replaces them. Each is then painted back into
    // its own successor, so the sharper one is not rebuilt from the coarser; what lies outside a
    // smaller board is lost.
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
    // Mouse tracking is not turned on here, so by Qt's default moves arrive only while a button is
    // held.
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
