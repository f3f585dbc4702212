#include "gui/widgets/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QRegion>

#include <algorithm>

#include <cmath>

namespace {

constexpr double wantedContrast = 3.0;

double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The four one-pixel sides of a rectangle of a widget, each rendered alone: a large control, a
// page of text, takes many times longer to paint whole, and the ring is chosen at every focus move.
struct Sides
{
    QImage top, bottom, left, right;
};

Sides sidesOf(QWidget &widget, const QRect &rect)
{
    const auto grab = [&widget](int x, int y, int width, int height) {
        return widget.grab(QRect(x, y, width, height)).toImage();
    };
    return {grab(rect.left(), rect.top(), rect.width(), 1), grab(rect.left(), rect.bottom(), rect.width(), 1),
            grab(rect.left(), rect.top(), 1, rect.height()),
            grab(rect.right(), rect.top(), 1, rect.height())};
}

// The distinct colours of the sides' outermost pixels, of those that lie in the widget.
QList<QColor> edgeColours(const Sides &sides)
{
    QList<QColor> colours;
    const auto take = [&colours](const QImage &image, int x, int y) {
        if (!image.rect().contains(x, y))
            return;
        const QColor colour = image.pixelColor(x, y);
        if (!colours.contains(colour))
            colours << colour;
    };
    for (int x = 0; x < sides.top.width(); ++x) {
        take(sides.top, x, 0);
        take(sides.bottom, x, sides.bottom.height() - 1);
    }
    for (int y = 0; y < sides.left.height(); ++y) {
        take(sides.left, 0, y);
        take(sides.right, sides.right.width() - 1, y);
    }
    return colours;
}

bool takesRing(const QWidget *control, const QWidget &window)
{
    return control && control->window() == &window && !control->isWindow() &&
           control->focusPolicy() != Qt::NoFocus && !qobject_cast<const QMenuBar *>(control);
}

} // namespace

FocusRing::FocusRing(QWidget &window) : QWidget(&window), m_window(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::follow(QWidget &window)
{
    // The ring lives beside the focused control, and goes with its ground; the next focus gets a new one.
    QPointer<FocusRing> ring = new FocusRing(window);
    ring->focusMoved(QApplication::focusWidget());
    QObject::connect(qApp, &QApplication::focusChanged, &window,
                     [&window, ring](QWidget *, QWidget *now) mutable {
                         if (!ring) {
                             // Not for a control of another window, nor for a window going away.
                             if (!takesRing(now, window))
                                 return;
                             ring = new FocusRing(window);
                         }
                         ring->focusMoved(now);
                     });
}

double FocusRing::contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a) + 0.05;
    const double second = luminance(b) + 0.05;
    return first > second ? first / second : second / first;
}

QColor FocusRing::contrastingColour(const QList<QColor> &colours)
{
    QList<QColor> candidates = {Qt::black, Qt::white};
    for (int grey = 16; grey < 256; grey += 16)
        candidates << QColor(grey, grey, grey);
    for (const QColor &candidate : candidates)
        if (std::all_of(colours.begin(), colours.end(), [&candidate](const QColor &colour) {
                return contrast(candidate, colour) >= wantedContrast;
            }))
            return candidate;
    return QColor();
}

void FocusRing::focusMoved(QWidget *now)
{
    if (m_control)
        m_control->removeEventFilter(this);
    hide();
    m_control = takesRing(now, m_window) ? now : nullptr;
    if (!m_control)
        return;
    chooseColours(*now);
    // Over the control's edge and the ground's pixel beside it, on the control's own ground.
    setParent(now->parentWidget());
    place();
    now->installEventFilter(this);
    show();
}

void FocusRing::place()
{
    // Where the ground ends at the control's side, the ring keeps to what is shown.
    setGeometry(m_control->geometry().adjusted(-1, -1, 1, 1) & parentWidget()->rect());
    // The ring is only its two pixels: showing it repaints those, not the whole control under it.
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(2, 2, -2, -2))));
    raise();
}

// The outer ring stands on the ground beside the control, the inner one on the control's edge:
// each is chosen against the colours it covers, and one colour serves both where it can.
void FocusRing::chooseColours(QWidget &control)
{
    const Sides look = sidesOf(control, control.rect());
    QList<QColor> edge = edgeColours(look);
    // The style's outline without the focus, which the look taken with it may not show.
    edge << control.palette().color(QPalette::Window).darker(140);
    QList<QColor> ground;
    if (QWidget *parent = control.parentWidget()) {
        ground = edgeColours(sidesOf(*parent, control.geometry().adjusted(-1, -1, 1, 1)));
    }
    if (ground.isEmpty())
        ground << control.palette().color(QPalette::Window);
    const QColor single = contrastingColour(edge + ground);
    if (single.isValid()) {
        m_outer = m_inner = m_corner = single;
        return;
    }
    m_outer = contrastingColour(ground);
    m_inner = contrastingColour(edge);
    // A black and a white ring, where even that is not to be had.
    if (!m_outer.isValid() || !m_inner.isValid()) {
        m_outer = Qt::white;
        m_inner = Qt::black;
    }
    const QColor corner = look.top.pixelColor(0, 0);
    m_corner = contrast(m_outer, corner) >= wantedContrast ? m_outer : m_inner;
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // Filled strips: a plain fill is what Qt paints fastest.
    for (const auto &[edge, colour] : {std::pair{outer, m_outer}, std::pair{inner, m_inner}}) {
        painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), 1), colour);
        painter.fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), colour);
        painter.fillRect(QRect(edge.left(), edge.top(), 1, edge.height()), colour);
        painter.fillRect(QRect(edge.right(), edge.top(), 1, edge.height()), colour);
    }
    // A control's corner pixels may be its ground's.
    for (const QPoint &corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
        painter.fillRect(QRect(corner, QSize(1, 1)), m_corner);
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize)
            place();
        else if (type == QEvent::Hide)
            hide();
        else if (type == QEvent::Show)
            show();
    }
    return QWidget::eventFilter(watched, event);
}
