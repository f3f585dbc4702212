#include "gui/app/BandedScrollBarStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

namespace {

// Fewer rows than any fill Qt splits: it splits from about a hundred.
constexpr int bandRows = 64;

} // namespace

BandedScrollBarStyle::BandedScrollBarStyle(QStyle *base) : QProxyStyle(base) {}

// Each band is painted on a picture of its own, whose edges hold even a clip the base style
// sets itself, then copied into place; the bar's own groove makes every band opaque. A lying
// bar is only a few rows high; what Qt splits there is its long lines, which it never splits
// where a clip holds them.
void BandedScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                              QPainter *painter, const QWidget *widget) const
{
    const auto *scrollBar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !scrollBar ||
        painter->deviceTransform().type() > QTransform::TxTranslate) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect bar = option->rect;
    if (scrollBar->orientation == Qt::Horizontal) {
        painter->save();
        painter->setClipRect(bar, Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
        return;
    }
    for (int top = bar.top(); top <= bar.bottom(); top += bandRows) {
        const QRect band = QRect(bar.left(), top, bar.width(), bandRows) & bar;
        QImage picture(band.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter bandPainter(&picture);
        bandPainter.setRenderHints(painter->renderHints());
        bandPainter.translate(-band.topLeft());
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        bandPainter.end();
        painter->drawImage(band.topLeft(), picture);
    }
}
