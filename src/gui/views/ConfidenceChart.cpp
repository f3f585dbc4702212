/*
 * Draws a bar chart out of labels: each row pairs a name with a coloured label whose width stands
 * for a value from 0 to 100. The constructor lays the rows out in design units for WindowScaler
 * and leaves the chart hidden. After scaling, takeFullLength() notes how many pixels mean 100, and
 * setBar() depends on that number. Whenever the row names change, nameBars() has to run again so
 * that the accessible names follow.
 */
#include "gui/views/ConfidenceChart.h"

#include "gui/views/ConfidenceChartNames.h"

#include "core/document/FieldText.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/WindowScaler.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace DesignedControls;
namespace Names = ConfidenceChartNames;

namespace {

const std::array<QColor, 9> barColours = {
    QColor(0, 0, 255),   QColor(0, 255, 0),     QColor(255, 0, 0),
    QColor(255, 255, 0), QColor(128, 255, 255), QColor(192, 192, 192),
    QColor(0, 128, 128), QColor(0, 0, 0),       QColor(128, 128, 128),
};
// Rows 0 to 7 step down by 240 from 600; the total, last in the array, stands one step above row
// 0, at 360.
const std::array<int, 9> rowTops = {600, 840, 1080, 1320, 1560, 1800, 2040, 2280, 360};

} // namespace

ConfidenceChart::ConfidenceChart(QWidget *parent) : QFrame(parent)
{
    setObjectName(Names::chart);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    WindowScaler::design(this, QRect(240, 240, 6015, 2655));

    QLabel *title =
        addLabel(this, Names::title, {2400, 0, 2535, 255}, QStringLiteral("Confidence Ratings"), 9.75);
    QLabel *zeroMark = addLabel(this, Names::zeroMark, {1800, 120, 495, 255}, QStringLiteral("0"));
    QLabel *hundredMark = addLabel(this, Names::hundredMark, {4920, 120, 495, 255}, QStringLiteral("100"));
    for (int row = 0; row < 9; ++row) {
        const int nameWidth = row == totalRow ? 1815 : 1575;
        const double namePoints = row == totalRow ? 9.75 : 0;
        m_rowNames[row] = addLabel(this, arrayName(Names::rowName, row), {120, rowTops[row], nameWidth, 255},
                                   QString(), namePoints);
        m_bars[row] = addLabel(this, arrayName(Names::bar, row), {1920, rowTops[row], 3135, 255});
        fill(m_bars[row], barColours[row]);
        // Full at start, as every confidence is.
        AccessibleNames::setBarValue(m_bars[row], 100);
    }
    // The chart keeps its own colours whatever the window's background.
    for (QLabel *label : {title, zeroMark, hundredMark})
        WindowScaler::setTag(label, QStringLiteral("donotcolor"));
    for (int row = 0; row < 9; ++row) {
        WindowScaler::setTag(m_rowNames[row], QStringLiteral("donotcolor"));
        WindowScaler::setTag(m_bars[row], QStringLiteral("donotcolor"));
    }
    m_rowNames[0]->setText(QStringLiteral("Idea"));
    m_rowNames[totalRow]->setText(QStringLiteral("Total Confidence"));
    setAccessibleName(QStringLiteral("Confidence chart"));
    nameBars();
    hide();
}

void ConfidenceChart::takeFullLength()
{
    // Must be read before setBar() first touches row 0: after a value of 50 there, half the length
    // would count as 100. Until it is read the length is 0 and every bar would shrink to nothing.
    m_fullLength = m_bars[0]->width();
}

void ConfidenceChart::setBar(int row, double value)
{
    // With a full length of 200 pixels, 62.6 gives 125.2 and so a bar of 125; 130 is cut to 100
    // and gives 200. The accessible value is the clamped one too, so it agrees with the picture.
    const double clamped = std::clamp(value, 0.0, 100.0);
    QLabel *bar = m_bars[row];
    bar->resize(int(std::lround(m_fullLength * clamped / 100.0)), bar->height());
    AccessibleNames::setBarValue(bar, clamped);
}

void ConfidenceChart::setSectionNames(const QStringList &names)
{
    // The list starts at row 1, since row 0 keeps "Idea" and the total its own caption. Three
    // names fill rows 1 to 3 and leave 4 to 7 as they were; names after the seventh are ignored.
    for (int row = 1; row <= 7 && row <= names.size(); ++row)
        m_rowNames[row]->setText(
            ControlText::toControlText(FieldText::removeAmpersands(ControlText::toFileText(names[row - 1]))));
    nameBars();
}

// The bars have no caption: each is read as the bar of the name beside it, and has no name
// while the row has none (the chart has not been shown yet).
void ConfidenceChart::nameBars()
{
    for (int row = 0; row <= totalRow; ++row) {
        const QString rowName = m_rowNames[row]->text();
        AccessibleNames::setPictureName(m_bars[row],
                                        rowName.isEmpty() ? QString() : rowName + QStringLiteral(" bar"));
    }
}
