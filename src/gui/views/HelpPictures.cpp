/*
 * Paints two pictures in code, so they can be made for any size and pixel ratio. greyBuilding and
 * newFeatures each hand paintOn a canvas size and a drawing function; paintOn prepares a
 * transparent pixmap and a scaled painter, and the drawing function works in canvas units alone.
 * The painter is the state these functions share: pen, brush and font stay as the last step left
 * them, so each step has to set what it needs. Shapes go from back to front, later ones covering
 * earlier ones.
 */
#include "gui/views/HelpPictures.h"

#include "gui/widgets/WindowScaler.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// Each picture is drawn on a fixed canvas and stretched to the size asked for.
QPixmap paintOn(const QSize &size, qreal pixelRatio, const QSizeF &canvas,
                const std::function<void(QPainter &)> &paint)
{
    // The pixmap is made in device pixels, but once its ratio is set the painter counts in points.
    // A size of 320 by 384 at ratio 2 gives 640 by 768 pixels; on the 160 by 192 canvas the scale
    // is then 2, so one canvas unit covers 4 pixels each way.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined contents, and the rounded corners of the features picture leave
    // some of it unpainted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / canvas.width(), size.height() / canvas.height());
    paint(painter);
    return pixmap;
}

QColor grey(int level)
{
    return QColor(level, level, level);
}

// Makes the outer margins as wide as the gaps between panes, hence one gap more than there are
// panes. On the wing, 3 panes of 7 in a width of 36 leave 15 for 4 gaps, 3.75 each. The panes must
// fit in the face, or the gaps turn negative and the panes overlap. The caller has to have
// switched the pen off, or each pane gets an outline.
void drawWindowGrid(QPainter &painter, const QRectF &face, int columns, int rows, const QSizeF &pane)
{
    const qreal gapX = (face.width() - columns * pane.width()) / (columns + 1);
    const qreal gapY = (face.height() - rows * pane.height()) / (rows + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A few panes catch the light so the tower does not look like a grid of holes.
            const bool lit = (row * 7 + column * 3) % 11 == 0;
            // The choice rests on row and column alone, so each drawing comes out the same. On the
            // tower, row 0 lights column 0 and row 3 lights column 4, as 21 + 12 = 33 divides by
            // 11.
            painter.setBrush(lit ? grey(226) : grey(74));
            painter.drawRect(QRectF(face.left() + gapX + column * (pane.width() + gapX),
                                    face.top() + gapY + row * (pane.height() + gapY), pane.width(),
                                    pane.height()));
        }
    }
}

// The parts share one ground line, y = 172: the tower front ends there (34 + 138), as do the wing
// (118 + 54), the door (150 + 22) and the tree trunks (160 + 12), and the pavement begins there.
// Moving one means moving the others.
void drawBuilding(QPainter &painter)
{
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0, QColor(196, 204, 212));
    sky.setColorAt(1, QColor(238, 240, 242));
    painter.fillRect(QRectF(0, 0, 160, 192), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 250, 200));
    painter.drawEllipse(QRectF(8, 18, 38, 12));
    painter.drawEllipse(QRectF(22, 12, 26, 14));
    painter.drawEllipse(QRectF(118, 30, 34, 10));

    // The tower: a lit front, a shaded side going back, a parapet and a mast.
    const QRectF front(46, 34, 62, 138);
    painter.setBrush(grey(150));
    painter.drawPolygon(
        QPolygonF({QPointF(108, 34), QPointF(128, 44), QPointF(128, 172), QPointF(108, 172)}));
    painter.setBrush(grey(176));
    painter.drawRect(front);
    painter.setBrush(grey(128));
    painter.drawRect(QRectF(44, 28, 66, 7));
    painter.drawPolygon(QPolygonF({QPointF(110, 28), QPointF(130, 38), QPointF(130, 44), QPointF(110, 35)}));
    // The mast needs a pen. It is switched off again straight after, or the shapes that follow
    // would be outlined.
    painter.setPen(QPen(grey(90), 1.5));
    painter.drawLine(QPointF(77, 28), QPointF(77, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 60, 60));
    painter.drawEllipse(QPointF(77, 8), 1.6, 1.6);
    drawWindowGrid(painter, QRectF(front.left(), front.top() + 2, front.width(), 108), 5, 12,
                   QSizeF(7.5, 5.5));
    painter.setBrush(grey(96));
    // Each strip starts 2.5 lower and is 2.5 shorter than the one before, so the tops follow the
    // slanting side while all three end at 144, level with the window grid on the front.
    for (int strip = 0; strip < 3; ++strip)
        painter.drawRect(QRectF(112 + strip * 5.5, 48 + strip * 2.5, 2.5, 96 - strip * 2.5));

    // The low wing with its flat roof.
    const QRectF wing(10, 118, 36, 54);
    painter.setBrush(grey(160));
    painter.drawRect(wing);
    painter.setBrush(grey(118));
    painter.drawRect(QRectF(8, 114, 40, 5));
    drawWindowGrid(painter, QRectF(wing.left(), wing.top(), wing.width(), 40), 3, 4, QSizeF(7, 5));

    // The entrance under its canopy.
    painter.setBrush(grey(100));
    painter.drawRect(QRectF(66, 146, 22, 4));
    painter.setBrush(grey(60));
    painter.drawRect(QRectF(70, 150, 14, 22));
    painter.setBrush(grey(140));
    painter.drawRect(QRectF(76.5, 150, 1, 22));

    // Pavement and two trees.
    painter.setBrush(grey(112));
    painter.drawRect(QRectF(0, 172, 160, 20));
    painter.setBrush(grey(136));
    painter.drawRect(QRectF(0, 172, 160, 3));
    for (const qreal x : {140.0, 152.0}) {
        painter.setBrush(grey(84));
        painter.drawRect(QRectF(x - 1, 160, 2, 12));
        painter.setBrush(grey(104));
        painter.drawEllipse(QPointF(x, 156), 7, 9);
    }
}

struct Feature
{
    const char *name = nullptr;
    QColor colour;
    void (*icon)(QPainter &, const QRectF &) = nullptr;
};

void drawMagnifier(QPainter &painter, const QRectF &box)
{
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(box.left() + 3, box.top() + 3, 13, 13));
    painter.drawLine(QPointF(box.left() + 15, box.top() + 15), QPointF(box.right() - 3, box.bottom() - 3));
}

// The outline is mirrored about the centre line and ends where it began. In the 24-unit square
// that drawFeatures passes, the flame reaches 14 below the centre: 2 beyond the square, but still
// inside the badge, whose radius is 15.
void drawRocket(QPainter &painter, const QRectF &box)
{
    const QPointF c = box.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    QPainterPath body;
    body.moveTo(c.x(), box.top() + 2);
    body.cubicTo(c.x() + 7, box.top() + 8, c.x() + 6, c.y() + 6, c.x() + 4, c.y() + 7);
    body.lineTo(c.x() - 4, c.y() + 7);
    body.cubicTo(c.x() - 6, c.y() + 6, c.x() - 7, box.top() + 8, c.x(), box.top() + 2);
    painter.drawPath(body);
    painter.drawPolygon(QPolygonF(
        {QPointF(c.x() - 4, c.y() + 1), QPointF(c.x() - 9, c.y() + 9), QPointF(c.x() - 4, c.y() + 7)}));
    painter.drawPolygon(QPolygonF(
        {QPointF(c.x() + 4, c.y() + 1), QPointF(c.x() + 9, c.y() + 9), QPointF(c.x() + 4, c.y() + 7)}));
    painter.setBrush(QColor(255, 214, 102));
    painter.drawEllipse(QRectF(c.x() - 2.5, c.y() + 8, 5, 6));
}

void drawList(QPainter &painter, const QRectF &box)
{
    painter.setPen(Qt::NoPen);
    for (int line = 0; line < 3; ++line) {
        const qreal y = box.top() + 5 + line * 6.5;
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(box.left() + 5, y), 1.8, 1.8);
        painter.drawRoundedRect(QRectF(box.left() + 9, y - 1.5, box.width() - 13 - line * 3, 3), 1.5, 1.5);
    }
}

void drawBoard(QPainter &painter, const QRectF &box)
{
    const QRectF board = box.adjusted(1, 3, -1, -3);
    painter.setPen(QPen(QColor(150, 100, 50), 2));
    painter.setBrush(QColor(34, 70, 48));
    painter.drawRect(board);
    painter.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath chalk;
    chalk.moveTo(board.left() + 3, board.bottom() - 4);
    chalk.cubicTo(board.left() + 7, board.top() + 2, board.center().x(), board.bottom(), board.right() - 3,
                  board.top() + 4);
    // The brush is still the board's green, and drawPath fills an open curve too; in that colour
    // the filled part does not show against the board. Another brush set before this would reveal
    // it.
    painter.drawPath(chalk);
}

// The largest bold face, up to 11 pixels, in which every word of every name fits on its line.
template <std::size_t count> QFont fittingLabelFont(const Feature (&features)[count], qreal width)
{
    QFont font(WindowScaler::sansFamily());
    font.setBold(true);
    // Sizes 11 down to 7 are tried and the first that fits is kept. If none does, the font stays
    // at 7 and a long word may overrun the width.
    for (int pixels = 11; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        bool fits = true;
        for (const Feature &feature : features) {
            for (const QString &word : QString::fromLatin1(feature.name).split(u' '))
                fits = fits && metrics.horizontalAdvance(word) <= width;
        }
        if (fits)
            break;
    }
    return font;
}

void drawFeatures(QPainter &painter)
{
    QLinearGradient ground(0, 0, 0, 144);
    ground.setColorAt(0, QColor(40, 54, 74));
    ground.setColorAt(1, QColor(22, 30, 44));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(0, 0, 272, 144), 8, 8);

    QFont heading(WindowScaler::sansFamily());
    heading.setPixelSize(13);
    heading.setBold(true);
    heading.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(heading);
    painter.setPen(QColor(255, 214, 102));
    painter.drawText(QRectF(0, 6, 272, 20), Qt::AlignCenter, QStringLiteral("NEW FEATURES"));

    const Feature features[] = {
        {"HYPERSEARCH", QColor(232, 150, 40), drawMagnifier},
        {"LAUNCH PROGRAMS", QColor(214, 76, 70), drawRocket},
        {"WORD LIST", QColor(38, 160, 150), drawList},
        {"BLACKBOARD", QColor(96, 120, 200), drawBoard},
    };
    constexpr qreal textWidth = 72;
    painter.setFont(fittingLabelFont(features, textWidth));
    // The second column starts at 10 + 131 = 141 and ends at 262, leaving the same margin of 10 as
    // on the left; the second row ends at 87 + 47 = 134 of 144. A fifth feature would need a
    // taller canvas as well as a higher loop count.
    for (int i = 0; i < 4; ++i) {
        const int column = i % 2;
        const int row = i / 2;
        const QRectF tile(10 + column * 131, 32 + row * 55, 121, 47);
        // The heading or the label before left a pen set, which would outline this tile.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 24));
        painter.drawRoundedRect(tile, 6, 6);
        const QRectF badge(tile.left() + 6, tile.top() + 8.5, 30, 30);
        painter.setBrush(features[i].colour);
        painter.drawEllipse(badge);
        features[i].icon(painter, badge.adjusted(3, 3, -3, -3));
        painter.setPen(Qt::white);
        painter.drawText(QRectF(tile.right() - textWidth - 5, tile.top(), textWidth, tile.height()),
                         Qt::AlignVCenter | Qt::TextWordWrap, QString::fromLatin1(features[i].name));
    }
}

} // namespace

namespace HelpPictures {

QPixmap greyBuilding(const QSize &size, qreal pixelRatio)
{
    return paintOn(size, pixelRatio, {160, 192}, drawBuilding);
}

QPixmap newFeatures(const QSize &size, qreal pixelRatio)
{
    return paintOn(size, pixelRatio, {272, 144}, drawFeatures);
}

} // namespace HelpPictures
