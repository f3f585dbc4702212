#include "gui/widgets/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QtAlgorithms>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double wantedContrast = 3.0;

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// A ring compares thousands of pixels at each focus move: the 256 values of an 8-bit channel
// are worked out once, each from the same fraction QColor gives.
const std::array<double, 256> &eightBitLinear()
{
    static const std::array<double, 256> values = [] {
        std::array<double, 256> each{};
        for (int i = 0; i < 256; ++i)
            each[std::size_t(i)] = linear(QColor(i, 0, 0).redF());
        return each;
    }();
    return values;
}

double linear(int channel16, float fraction)
{
    return channel16 % 257 == 0 ? eightBitLinear()[std::size_t(channel16 / 257)] : linear(fraction);
}

double luminance(const QColor &colour)
{
    const QRgba64 wide = colour.rgba64();
    return 0.2126 * linear(wide.red(), colour.redF()) + 0.7152 * linear(wide.green(), colour.greenF()) +
           0.0722 * linear(wide.blue(), colour.blueF());
}

// The same for a pixel, as QColor(rgb) would give it.
double luminance(QRgb rgb)
{
    const std::array<double, 256> &channel = eightBitLinear();
    return 0.2126 * channel[std::size_t(qRed(rgb))] + 0.7152 * channel[std::size_t(qGreen(rgb))] +
           0.0722 * channel[std::size_t(qBlue(rgb))];
}

double ratio(double luminanceA, double luminanceB)
{
    const double first = luminanceA + 0.05;
    const double second = luminanceB + 0.05;
    return first > second ? first / second : second / first;
}

// What a ring may be drawn in: black and white first, then the greys between.
constexpr int candidateCount = 17;

std::array<QColor, candidateCount> candidates()
{
    std::array<QColor, candidateCount> colours;
    colours[0] = Qt::black;
    colours[1] = Qt::white;
    for (int i = 2; i < candidateCount; ++i)
        colours[i] = QColor::fromRgb(16 * (i - 1), 16 * (i - 1), 16 * (i - 1));
    return colours;
}

// One pixel of the ring: what the window shows under it without the ring, and the ground just
// outside it (for the inner ring, and where no ground is beside it, the same pixel).
struct RingPixel
{
    QPoint at;
    bool outer;
    QRgb covered;
    QRgb beyond;
};

// The candidates that stand out on both of a pixel's colours, one bit each.
class Fits
{
public:
    quint32 of(const RingPixel &pixel)
    {
        const quint64 key = (quint64(pixel.covered) << 32) | pixel.beyond;
        const auto known = m_known.constFind(key);
        if (known != m_known.constEnd())
            return *known;
        const double covered = luminance(pixel.covered);
        const double beyond = luminance(pixel.beyond);
        quint32 fits = 0;
        for (int i = 0; i < candidateCount; ++i)
            if (ratio(m_luminances[i], covered) >= wantedContrast &&
                ratio(m_luminances[i], beyond) >= wantedContrast)
                fits |= 1u << i;
        m_known.insert(key, fits);
        return fits;
    }

    // Where none stands out on both, the one that stands out best on the lesser.
    QColor bestFor(const RingPixel &pixel)
    {
        const quint32 fits = of(pixel);
        if (fits != 0)
            return m_colours[qCountTrailingZeroBits(fits)];
        const auto lesser = [&pixel](const QColor &colour) {
            const double ring = luminance(colour);
            return std::min(ratio(ring, luminance(pixel.covered)), ratio(ring, luminance(pixel.beyond)));
        };
        return *std::max_element(
            m_colours.begin(), m_colours.end(),
            [&lesser](const QColor &a, const QColor &b) { return lesser(a) < lesser(b); });
    }

    const QColor &colour(int index) const { return m_colours[index]; }

private:
    std::array<QColor, candidateCount> m_colours = candidates();
    std::array<double, candidateCount> m_luminances = [this] {
        std::array<double, candidateCount> each{};
        for (int i = 0; i < candidateCount; ++i)
            each[std::size_t(i)] = luminance(m_colours[std::size_t(i)]);
        return each;
    }();
    QHash<quint64, quint32> m_known;
};

// The candidate that stands out on the most of the given pixels.
int mostFitting(const QList<RingPixel> &pixels, Fits &fits, bool outer)
{
    std::array<int, candidateCount> counts{};
    for (const RingPixel &pixel : pixels)
        if (pixel.outer == outer)
            for (quint32 bits = fits.of(pixel); bits != 0; bits &= bits - 1)
                ++counts[qCountTrailingZeroBits(bits)];
    return int(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// The two one-pixel rings of a rectangle, outer then inner, each pixel once.
QList<std::pair<QPoint, bool>> ringPoints(const QRect &rect)
{
    QList<std::pair<QPoint, bool>> points;
    for (const auto &[edge, outer] : {std::pair{rect, true}, std::pair{rect.adjusted(1, 1, -1, -1), false}}) {
        if (!edge.isValid())
            continue;
        for (int x = edge.left(); x <= edge.right(); ++x) {
            points.append({QPoint(x, edge.top()), outer});
            if (edge.bottom() != edge.top())
                points.append({QPoint(x, edge.bottom()), outer});
        }
        for (int y = edge.top() + 1; y < edge.bottom(); ++y) {
            points.append({QPoint(edge.left(), y), outer});
            if (edge.right() != edge.left())
                points.append({QPoint(edge.right(), y), outer});
        }
    }
    return points;
}

bool takesRing(const QWidget *control, const QWidget &window)
{
    return control && control->window() == &window && !control->isWindow() &&
           control->focusPolicy() != Qt::NoFocus && !qobject_cast<const QMenuBar *>(control);
}

// What the window shows in the band of `seen` that the ring and the ground beside it take, three
// pixels deep, each side painted alone: a control painted whole (a page of text) took many times
// longer, and the ring is chosen at every focus move. The inside is left black and never read.
// The corners are taken from the rows: a text box painted in a strip one column deep leaves out
// its frame's bottom corner pixel.
QImage bandOf(QWidget &window, const QRect &seen)
{
    // Rendering a shown window first gives every control in it the size it is still to be told,
    // the hidden ones too: a menu that has not popped up would lay its items out, in a font the
    // window does not show, at the window's first focus. It lays them out as it pops up.
    for (QMenu *menu : window.findChildren<QMenu *>())
        if (!menu->isVisible())
            menu->setAttribute(Qt::WA_PendingResizeEvent, false);
    constexpr int depth = 3;
    QImage band(seen.size(), QImage::Format_RGB32);
    band.fill(Qt::black);
    QPainter painter(&band);
    const QRect sides[] = {{seen.left(), seen.top(), depth, seen.height()},
                           {seen.right() - depth + 1, seen.top(), depth, seen.height()},
                           {seen.left(), seen.top(), seen.width(), depth},
                           {seen.left(), seen.bottom() - depth + 1, seen.width(), depth}};
    for (const QRect &side : sides)
        painter.drawPixmap(side.topLeft() - seen.topLeft(), window.grab(side));
    return band;
}

// Set on a window whose focus is followed already.
constexpr char followedProperty[] = "focusRingFollowed";

} // namespace

FocusRing::FocusRing(QWidget &window, QWidget &ground) : QWidget(&ground), m_window(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry({});
    // Every child Qt shows in a shown window has it ask the display server where the pointer is,
    // and the answer waits behind the frames on their way. A ring made before its window is
    // shown comes up with it, and stays shown, empty while no control on its ground has the focus.
    setVisible(!window.isVisible());
}

FocusRing &FocusRing::on(QWidget &window, QWidget &ground)
{
    auto *ring = ground.findChild<FocusRing *>(QString(), Qt::FindDirectChildrenOnly);
    return ring ? *ring : *new FocusRing(window, ground);
}

void FocusRing::follow(QWidget &window)
{
    window.setProperty(followedProperty, true);
    // The ring lives beside the focused control, and goes with its ground: each ground has its own.
    for (QWidget *control : window.findChildren<QWidget *>())
        if (takesRing(control, window))
            on(window, *control->parentWidget());
    auto moved = [&window, ring = QPointer<FocusRing>()](QWidget *now) mutable {
        // Not for a control of another window, nor for a window going away.
        FocusRing *next = takesRing(now, window) ? &on(window, *now->parentWidget()) : nullptr;
        if (ring && ring != next)
            ring->ringControl(nullptr);
        ring = next;
        if (ring)
            ring->ringControl(now);
    };
    moved(QApplication::focusWidget());
    QObject::connect(qApp, &QApplication::focusChanged, &window,
                     [moved](QWidget *, QWidget *now) mutable { moved(now); });
}

void FocusRing::followEveryWindow()
{
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
        QWidget *window = now ? now->window() : nullptr;
        if (window && !window->property(followedProperty).toBool() && window->windowType() != Qt::Popup)
            follow(*window);
    });
}

double FocusRing::contrast(const QColor &a, const QColor &b)
{
    return ratio(luminance(a), luminance(b));
}

void FocusRing::ringControl(QWidget *control)
{
    if (m_control)
        m_control->removeEventFilter(this);
    m_control = control;
    if (!m_control) {
        setGeometry({});
        return;
    }
    // Over the control's edge and the ground's pixel beside it.
    place();
    control->installEventFilter(this);
    show();
}

void FocusRing::place()
{
    // Where the ground ends at the control's side, the ring keeps to what is shown.
    setGeometry(m_control->geometry().adjusted(-1, -1, 1, 1) & parentWidget()->rect());
    // Only the ring itself is the ring's: what the control paints inside it never repaints the ring.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(2, 2, -2, -2)));
    raise();
    chooseColours();
}

// Chosen against the window's own pixels around the ring, the ring left out; the style draws no
// focus mark of its own, so they are the control's pixels as without the focus.
void FocusRing::chooseColours()
{
    const QRect seen(mapTo(&m_window, QPoint(-1, -1)), size() + QSize(2, 2));
    m_grabbing = true;
    const QImage look = bandOf(m_window, seen);
    m_grabbing = false;
    const QRect ring = rect();
    // The ground is what the control's own ground shows where no other control stands.
    QWidget &ground = *parentWidget();
    // The other controls that stand beside the ring, as childAt would find them.
    QList<QRect> standing;
    const QRect beside = geometry().adjusted(-1, -1, 1, 1);
    for (QWidget *child : ground.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow() &&
            !child->testAttribute(Qt::WA_TransparentForMouseEvents) && child->geometry().intersects(beside))
            standing << child->geometry();
    const QRect inWindow = m_window.rect().translated(-mapTo(&m_window, QPoint(0, 0)));
    const auto isGround = [this, &ground, &standing, &inWindow](const QPoint &at) {
        const QPoint there = mapToParent(at);
        return ground.rect().contains(there) && inWindow.contains(at) &&
               std::none_of(standing.begin(), standing.end(),
                            [&there](const QRect &r) { return r.contains(there); });
    };
    QList<RingPixel> pixels;
    for (const auto &[at, outer] : ringPoints(ring)) {
        const QPoint in = at + QPoint(1, 1);
        const QPoint out(at.x() == ring.left()    ? at.x() - 1
                         : at.x() == ring.right() ? at.x() + 1
                                                  : at.x(),
                         at.y() == ring.top()      ? at.y() - 1
                         : at.y() == ring.bottom() ? at.y() + 1
                                                   : at.y());
        const QRgb covered = look.pixel(in);
        pixels.append(
            {at, outer, covered, outer && isGround(out) ? look.pixel(out + QPoint(1, 1)) : covered});
    }
    Fits fits;
    quint32 everywhere = ~0u;
    for (const RingPixel &pixel : pixels)
        everywhere &= fits.of(pixel);
    m_exceptions.clear();
    if (everywhere != 0) {
        m_outer = m_inner = fits.colour(qCountTrailingZeroBits(everywhere));
        return;
    }
    m_outer = fits.colour(mostFitting(pixels, fits, true));
    m_inner = fits.colour(mostFitting(pixels, fits, false));
    const double outerLuminance = luminance(m_outer), innerLuminance = luminance(m_inner);
    for (const RingPixel &pixel : pixels) {
        const double drawn = pixel.outer ? outerLuminance : innerLuminance;
        if (ratio(drawn, luminance(pixel.covered)) < wantedContrast ||
            ratio(drawn, luminance(pixel.beyond)) < wantedContrast)
            m_exceptions.append({pixel.at, fits.bestFor(pixel)});
    }
}

// The ground's colours or the control's have changed.
void FocusRing::checkColours()
{
    m_checkPending = false;
    if (!m_control || !isVisible())
        return;
    const QColor outer = m_outer, inner = m_inner;
    const auto exceptions = m_exceptions;
    chooseColours();
    if (outer != m_outer || inner != m_inner || exceptions != m_exceptions)
        update();
}

void FocusRing::paintEvent(QPaintEvent *event)
{
    if (m_grabbing)
        return;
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
    for (const auto &[at, colour] : m_exceptions)
        painter.fillRect(QRect(at, QSize(1, 1)), colour);
    // Only a repaint of the ground beside the control may bring the ring a new colour: the
    // control's own (a key typed, a list filled) reach the inner ring alone.
    if (event->region().intersects(QRegion(rect()) - QRegion(rect().adjusted(1, 1, -1, -1))))
        checkSoon();
}

// The ground's colours reach the ring as they reach the control's other children.
void FocusRing::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        checkSoon();
    QWidget::changeEvent(event);
}

// Once, after the colours have settled: a background change repaints the whole window.
void FocusRing::checkSoon()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    QTimer::singleShot(0, this, &FocusRing::checkColours);
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            place();
        else if (type == QEvent::Hide)
            setGeometry({});
        else if (type == QEvent::PaletteChange || type == QEvent::StyleChange)
            checkSoon();
    }
    return QWidget::eventFilter(watched, event);
}
