/*
 * Works out where each control that takes Tab stands in the window's design, sorts those places
 * into rows and reads each row from the left. The order is computed afresh at every call from the
 * recorded designTwips, not from pixel geometry, so the design must be recorded first. The result
 * is then chained into Qt's tab order or searched for the control to focus.
 */
#include "gui/widgets/ReadingOrder.h"

#include <QAbstractSlider>
#include <QPoint>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// Tops closer than this stand in one row.
constexpr int rowTwips = 120;

// The control's design place in twips from the window's top left: design places are relative
// to the control's parent, a frame's controls to the frame.
QPoint designPlace(const QWidget &control, const QWidget &window)
{
    QPoint place;
    // A control at (100, 200) in a frame at (1000, 3000) stands at (1100, 3200); a parent without
    // the property adds nothing.
    for (const QWidget *part = &control; part && part != &window; part = part->parentWidget())
        place += part->property("designTwips").toRect().topLeft();
    return place;
}

bool isTabStop(const QWidget &control, const QWidget &window)
{
    return control.window() == &window && (control.focusPolicy() & Qt::TabFocus) && !control.focusProxy();
}

} // namespace

std::vector<QWidget *> ReadingOrder::controls(const QWidget &window)
{
    struct Placed
    {
        QWidget *control;
        QPoint place;
    };
    std::vector<Placed> placed;
    for (QWidget *control : window.findChildren<QWidget *>())
        if (isTabStop(*control, window))
            placed.push_back({control, designPlace(*control, window)});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return a.place.y() < b.place.y(); });
    // Each row, begun by its highest control, is read from the left.
    for (auto row = placed.begin(); row != placed.end();) {
        // The distance is measured from the row's first top, not from the previous control: tops
        // 0, 100 and 130 give one row of the first two and a new row at 130.
        const auto end = std::find_if(row, placed.end(), [top = row->place.y()](const Placed &next) {
            return next.place.y() - top >= rowTwips;
        });
        std::stable_sort(row, end,
                         [](const Placed &a, const Placed &b) { return a.place.x() < b.place.x(); });
        row = end;
    }
    std::vector<QWidget *> ordered;
    ordered.reserve(placed.size());
    for (const Placed &each : placed)
        ordered.push_back(each.control);
    return ordered;
}

void ReadingOrder::apply(QWidget &window, const std::vector<QWidget *> &leading)
{
    std::vector<QWidget *> order = leading;
    for (QWidget *control : controls(window))
        if (std::find(leading.begin(), leading.end(), control) == leading.end())
            order.push_back(control);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ReadingOrder::focusFirst(QWidget &window)
{
    // isVisibleTo asks whether the control would show once the window does, so this works before
    // the window is shown too.
    for (QWidget *control : controls(window))
        if (control->isVisibleTo(&window) && control->isEnabled() &&
            !qobject_cast<QAbstractSlider *>(control)) {
            control->setFocus();
            return;
        }
}
