#include "gui/widgets/WindowScaler.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const char *designRectProperty = "designTwips";
const char *designFontProperty = "designPointSize";
const char *designFamilyProperty = "designFamily";
const char *tagProperty = "tag";

bool isFontScalable(const QWidget *control)
{
    return qobject_cast<const QAbstractButton *>(control) || qobject_cast<const QLabel *>(control) ||
           qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control) ||
           qobject_cast<const QListWidget *>(control) || qobject_cast<const QComboBox *>(control);
}

QRect toPixels(const DesignRect &twips, double twipsPerPixel)
{
    auto px = [twipsPerPixel](double value) { return int(std::lround(value / twipsPerPixel)); };
    return QRect(px(twips.left), px(twips.top), px(twips.width), px(twips.height));
}

void scaleOne(QWidget *control, const WindowScaling &scaling, double twipsPerPixel, bool isWindow)
{
    const QVariant rect = control->property(designRectProperty);
    if (rect.isValid()) {
        const QRect twips = rect.toRect();
        const DesignRect design{double(twips.left()), double(twips.top()), double(twips.width()),
                                double(twips.height())};
        const ScaledKind kind = isWindow                             ? ScaledKind::Window
                                : qobject_cast<QComboBox *>(control) ? ScaledKind::ComboBox
                                                                     : ScaledKind::Control;
        const QRect pixels =
            toPixels(scaling.scale(design, kind, WindowScaler::tag(control) == "ignore"), twipsPerPixel);
        if (isWindow) {
            // A window designed at the corner is left for the desktop to place.
            if (twips.topLeft() != QPoint(0, 0))
                control->move(pixels.topLeft());
            control->resize(pixels.size());
        } else
            control->setGeometry(pixels);
    }
    const QVariant points = control->property(designFontProperty);
    if (points.isValid()) {
        QFont font = control->font();
        font.setFamily(control->property(designFamilyProperty).toString());
        font.setPointSizeF(scaling.scaleFont(points.toDouble(), isWindow || isFontScalable(control)));
        control->setFont(font);
    }
}

} // namespace

void WindowScaler::design(QWidget *control, const QRect &twips, double pointSize, const QString &family)
{
    control->setProperty(designRectProperty, twips);
    // The font itself is set once, scaled: every font a control is given costs a font match,
    // and a text box lays its text out in it at once.
    if (pointSize > 0) {
        control->setProperty(designFontProperty, pointSize);
        control->setProperty(designFamilyProperty, family.isEmpty() ? sansFamily() : family);
    }
}

void WindowScaler::setTag(QWidget *control, const QString &tag)
{
    control->setProperty(tagProperty, tag);
}

QString WindowScaler::tag(const QWidget *control)
{
    return control->property(tagProperty).toString();
}

void WindowScaler::scale(QWidget *window, const WindowScaling &scaling, double twipsPerPixel)
{
    scaleOne(window, scaling, twipsPerPixel, true);
    for (QWidget *control : window->findChildren<QWidget *>())
        scaleOne(control, scaling, twipsPerPixel, false);
}

void WindowScaler::keepInside(QWidget *window, const QRect &available)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    // Until the window is shown its frame is unknown: leave room for a caption as high as the
    // style's title bar.
    const int caption = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const QSize frame(inner.left() - outer.left() + outer.right() - inner.right(),
                      std::max(inner.top() - outer.top(), caption) + outer.bottom() - inner.bottom());
    const QSize size = inner.size().boundedTo(available.size() - frame);
    window->resize(size);
    // A window left for the desktop to place is placed inside by the desktop.
    if (!window->testAttribute(Qt::WA_Moved))
        return;
    // A window's position is its frame's.
    const QSize whole = size + frame;
    const QPoint place(
        std::clamp(window->x(), available.left(), available.left() + available.width() - whole.width()),
        std::clamp(window->y(), available.top(), available.top() + available.height() - whole.height()));
    window->move(place);
    // But on X a window moved while hidden after it was shown is placed by its inside: its frame is
    // brought to the place, as a new window's is.
    window->move(window->pos() + place - window->frameGeometry().topLeft());
}

void WindowScaler::scaleControl(QWidget *control, const WindowScaling &scaling, double twipsPerPixel)
{
    scaleOne(control, scaling, twipsPerPixel, false);
}

// Metric-compatible stand-ins for the design's fonts, installed with the program.
QString WindowScaler::sansFamily()
{
    return QStringLiteral("Liberation Sans");
}

QString WindowScaler::serifFamily()
{
    return QStringLiteral("Liberation Serif");
}
