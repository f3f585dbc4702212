/*
 * Draws the three illustrations with QPainter and hands them out as pixmaps. The public functions
 * at the end give paint() a cache name and a drawing routine; paint() runs the routine only when
 * the cache has no such picture. Both buildings go through drawBuilding with a different Weather
 * constant, while the chart has a routine of its own. Shapes are laid from back to front, so the
 * order of the drawing calls decides what covers what.
 */
#include "gui/views/StoryPictures.h"

#include "gui/widgets/WindowScaler.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <functional>

namespace {

// Every picture is composed on this canvas and stretched to the box.
const QSizeF canvas(150, 215);

// Drawn at the screen's pixel density, so the picture is as sharp as the text beside it. A picture
// is the same at every story of the run, so it is drawn once for its size and density and then
// shared from Qt's pixmap cache.
QPixmap paint(const char *name, const QSize &size, qreal pixelRatio,
              const std::function<void(QPainter &)> &draw)
{
    // Whatever changes the pixels must be in the key, or a wrong picture comes back: the grey
    // building at 150 by 215 and ratio 2 is "story/grey/150x215@2".
    const QString key = QStringLiteral("story/%1/%2x%3@%4")
                            .arg(QLatin1String(name))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(pixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(size * pixelRatio);
    // With the ratio set before the painter opens, painting is in logical pixels, so the scale
    // below uses size alone. A 300 by 430 box at ratio 2 has 600 by 860 pixels, yet is scaled by
    // 2, not 4.
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap's pixels are undefined. The chart also keeps this black as its background.
    pixmap.fill(Qt::black);
    {
        // The inner block ends the painter before the pixmap is cached, since copying a pixmap
        // still being painted on forces a deep copy.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size.width() / canvas.width(), size.height() / canvas.height());
        draw(painter);
    }
    // The cache may drop a picture at any time; the next request then draws it again.
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// One drawing serves both buildings; the weather decides the colours.
struct Weather
{
    QColor skyTop, skyBottom, ground, lawnEdge;
    QColor wall, wallShade, trim, roof;
    QColor litWindow, darkWindow, door;
    QColor foliage, trunk, flag;
    bool sunny = false;
};

// The values are matched to Weather's members by position, and all but the last are colours, so a
// swapped pair still compiles.
const Weather sunnyDay{QColor(40, 120, 230),  QColor(150, 210, 255), QColor(70, 170, 60),
                       QColor(40, 120, 40),   QColor(200, 70, 50),   QColor(150, 45, 35),
                       QColor(245, 225, 170), QColor(60, 70, 110),   QColor(255, 225, 90),
                       QColor(120, 190, 240), QColor(110, 60, 30),   QColor(30, 140, 50),
                       QColor(100, 65, 35),   QColor(255, 215, 0),   true};

const Weather overcastDay{QColor(120, 124, 130), QColor(180, 182, 186), QColor(110, 112, 110),
                          QColor(85, 87, 85),    QColor(150, 150, 150), QColor(115, 115, 115),
                          QColor(190, 190, 190), QColor(80, 80, 85),    QColor(170, 170, 160),
                          QColor(70, 74, 80),    QColor(60, 60, 60),    QColor(95, 100, 95),
                          QColor(75, 70, 65),    QColor(160, 160, 160), false};

void drawSky(QPainter &painter, const Weather &weather)
{
    // The gradient ends at 170 and its last colour fills on to 175; the ground later covers
    // everything from 172 down.
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0, weather.skyTop);
    sky.setColorAt(1, weather.skyBottom);
    painter.fillRect(QRectF(0, 0, canvas.width(), 175), sky);
    painter.setPen(Qt::NoPen);
    if (weather.sunny) {
        painter.setBrush(QColor(255, 240, 120));
        painter.drawEllipse(QPointF(124, 24), 13, 13);
        painter.setBrush(QColor(255, 255, 255, 230));
        painter.drawEllipse(QRectF(10, 20, 34, 12));
        painter.drawEllipse(QRectF(22, 14, 22, 12));
    } else {
        // A low ceiling of cloud.
        painter.setBrush(QColor(150, 152, 156));
        // Clouds 44 wide stand 28 apart, so neighbours overlap by 16, and the row runs from -10 to
        // 174, past both edges.
        for (int i = 0; i < 6; ++i)
            painter.drawEllipse(QRectF(-10 + i * 28, 4 + (i % 2) * 6, 44, 20));
    }
}

// x is the middle of the trunk. The crown reaches down to 165 and hides the trunk's top at 160, so
// it is painted second.
void drawTree(QPainter &painter, const Weather &weather, qreal x)
{
    painter.setBrush(weather.trunk);
    painter.drawRect(QRectF(x - 2, 160, 4, 16));
    painter.setBrush(weather.foliage);
    painter.drawEllipse(QPointF(x, 154), 9, 11);
}

void drawWindows(QPainter &painter, const Weather &weather, const QRectF &face)
{
    constexpr int columns = 4;
    constexpr int floors = 5; // above the entrance level
    const QSizeF pane(11, 12);
    // Equal gaps go between the panes and at both ends: (84 - 4 * 11) / 5 = 8 for the tower.
    const qreal gapX = (face.width() - columns * pane.width()) / (columns + 1);
    // Floor 0 is the top one. Lighting follows fixed arithmetic, so a redrawn picture matches the
    // earlier one: 16 of the 20 panes are lit in the sun, 3 under cloud.
    for (int floor = 0; floor < floors; ++floor) {
        for (int column = 0; column < columns; ++column) {
            // Some offices are empty, so the front does not look like wallpaper.
            const bool lit = weather.sunny ? (floor * 3 + column) % 5 != 2 : (floor + column * 2) % 7 == 3;
            // The lowest pane ends at 58 + 8 + 4 * 17 + 12 = 146, just above the awning at 148.
            const QRectF window(face.left() + gapX + column * (pane.width() + gapX),
                                face.top() + 8 + floor * 17, pane.width(), pane.height());
            painter.setBrush(weather.trim);
            painter.drawRect(window.adjusted(-1.5, -1.5, 1.5, 1.5));
            painter.setBrush(lit ? weather.litWindow : weather.darkWindow);
            painter.drawRect(window);
            painter.setBrush(weather.trim);
            painter.drawRect(QRectF(window.center().x() - 0.5, window.top(), 1, window.height()));
        }
    }
}

void drawBuilding(QPainter &painter, const Weather &weather)
{
    drawSky(painter, weather);
    // drawWindows and drawTree set no pen themselves and rely on this one.
    painter.setPen(Qt::NoPen);

    // Lawn and the path up to the door.
    painter.setBrush(weather.ground);
    painter.drawRect(QRectF(0, 172, canvas.width(), canvas.height() - 172));
    painter.setBrush(weather.lawnEdge);
    painter.drawRect(QRectF(0, 172, canvas.width(), 3));
    painter.setBrush(weather.trim);
    painter.drawPolygon(QPolygonF({QPointF(69, 175), QPointF(81, 175), QPointF(96, 215), QPointF(54, 215)}));

    // The tower with its shaded side wall.
    const QRectF front(30, 58, 84, 117);
    // The side wall shares the edge x = 114 with the front, but its points are written out, so
    // moving the front means moving them too.
    painter.setBrush(weather.wallShade);
    painter.drawPolygon(
        QPolygonF({QPointF(114, 58), QPointF(128, 66), QPointF(128, 175), QPointF(114, 175)}));
    painter.setBrush(weather.wall);
    painter.drawRect(front);
    drawWindows(painter, weather, front.adjusted(0, 0, 0, -2));

    // Pediment roof over a cornice.
    painter.setBrush(weather.trim);
    painter.drawRect(QRectF(26, 53, 92, 6));
    painter.setBrush(weather.roof);
    painter.drawPolygon(QPolygonF({QPointF(24, 53), QPointF(72, 30), QPointF(120, 53)}));
    painter.drawPolygon(QPolygonF({QPointF(120, 53), QPointF(72, 30), QPointF(86, 30), QPointF(132, 61)}));
    painter.setBrush(weather.trim);
    painter.drawEllipse(QPointF(72, 44), 5, 5);

    // Flagpole and flag.
    painter.setBrush(weather.trim);
    // The pole's foot at 31 overlaps the roof's peak at 30, leaving no gap.
    painter.drawRect(QRectF(71, 10, 2, 21));
    painter.setBrush(weather.flag);
    painter.drawPolygon(QPolygonF({QPointF(73, 10), QPointF(88, 14), QPointF(73, 18)}));

    // Entrance: steps, doors, and an awning.
    painter.setBrush(weather.trim);
    painter.drawRect(QRectF(60, 170, 30, 5));
    painter.setBrush(weather.door);
    painter.drawRect(QRectF(64, 152, 22, 18));
    painter.setBrush(weather.litWindow);
    painter.drawRect(QRectF(66, 155, 8, 7));
    painter.drawRect(QRectF(76, 155, 8, 7));
    painter.setBrush(weather.roof);
    painter.drawPolygon(QPolygonF({QPointF(60, 152), QPointF(90, 152), QPointF(94, 148), QPointF(56, 148)}));

    // The crowns span 5 to 23 and 131 to 149, clear of the walls at 30 and 128.
    drawTree(painter, weather, 14);
    drawTree(painter, weather, 140);
}

void drawFallingChart(QPainter &painter)
{
    const QRectF plot(22, 22, 116, 160);
    // Grid.
    painter.setPen(QPen(QColor(0, 80, 0), 0.8));
    // Only the inner lines are drawn, 32 apart; the axes take the left and bottom edges.
    for (int i = 1; i <= 4; ++i)
        painter.drawLine(QPointF(plot.left(), plot.top() + i * plot.height() / 5),
                         QPointF(plot.right(), plot.top() + i * plot.height() / 5));
    for (int i = 1; i <= 5; ++i)
        painter.drawLine(QPointF(plot.left() + i * plot.width() / 6, plot.top()),
                         QPointF(plot.left() + i * plot.width() / 6, plot.bottom()));

    // Axes with ticks.
    painter.setPen(QPen(QColor(230, 230, 230), 1.6));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (int i = 0; i <= 5; ++i) {
        const qreal y = plot.top() + i * plot.height() / 5;
        painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
    }
    // Starts at 1, leaving the origin without a tick below it.
    for (int i = 1; i <= 6; ++i) {
        const qreal x = plot.left() + i * plot.width() / 6;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
    }
    QFont font(WindowScaler::sansFamily());
    // Measured in canvas units, so the sign grows with the picture.
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(0, 4, 22, 16), Qt::AlignCenter, QStringLiteral("$"));

    // The line: a brief climb, then down and down, off the bottom with an arrow.
    const QPolygonF line({QPointF(24, 60), QPointF(40, 44), QPointF(56, 78), QPointF(70, 70),
                          QPointF(86, 112), QPointF(100, 104), QPointF(116, 150), QPointF(132, 176)});
    painter.setPen(QPen(QColor(255, 40, 30), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 40, 30));
    // The line's last point lies inside this triangle, which hides the line's round end; the tip
    // passes the axis at 182.
    painter.drawPolygon(QPolygonF({QPointF(142, 193), QPointF(123, 181), QPointF(136, 170)}));
    painter.setBrush(QColor(255, 230, 60));
    // Dots 3.6 across just cover the 3.5 stroke, so they go on last.
    for (const QPointF &point : line)
        painter.drawEllipse(point, 1.8, 1.8);
}

} // namespace

namespace StoryPictures {

QPixmap colourfulBuilding(const QSize &size, qreal pixelRatio)
{
    // The name alone keeps this picture apart from the others of the same size in the cache.
    return paint("colourful", size, pixelRatio, [](QPainter &painter) { drawBuilding(painter, sunnyDay); });
}

QPixmap greyBuilding(const QSize &size, qreal pixelRatio)
{
    return paint("grey", size, pixelRatio, [](QPainter &painter) { drawBuilding(painter, overcastDay); });
}

QPixmap fallingChart(const QSize &size, qreal pixelRatio)
{
    return paint("chart", size, pixelRatio, drawFallingChart);
}

} // namespace StoryPictures
