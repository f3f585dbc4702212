#include "gui/views/ConfidenceChart.h"

#include "gui/widgets/WindowScaler.h"
#include "core/document/FieldText.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const std::array<QColor, 9> barColours = {
    QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(255, 0, 0),   QColor(255, 255, 0),   QColor(128, 255, 255),
    QColor(192, 192, 192), QColor(0, 128, 128),   QColor(0, 0, 0),     QColor(128, 128, 128),
};
const std::array<int, 9> rowTops = {600, 840, 1080, 1320, 1560, 1800, 2040, 2280, 360};

QLabel *chartLabel(QWidget *parent, const QString &name, const QRect &twips, const QString &caption = {})
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    WindowScaler::design(label, twips);
    // The chart keeps its own colours whatever the window's background.
    WindowScaler::setTag(label, QStringLiteral("donotcolor"));
    return label;
}

} // namespace

ConfidenceChart::ConfidenceChart(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    WindowScaler::design(this, QRect(240, 240, 6015, 2655));

    Label18 = chartLabel(this, QStringLiteral("Label18"), {2400, 0, 2535, 255}, QStringLiteral("Confidence Ratings"));
    WindowScaler::design(Label18, {2400, 0, 2535, 255}, 9.75);
    Label16 = chartLabel(this, QStringLiteral("Label16"), {1800, 120, 495, 255}, QStringLiteral("0"));
    Label15 = chartLabel(this, QStringLiteral("Label15"), {4920, 120, 495, 255}, QStringLiteral("100"));
    for (int row = 0; row < 9; ++row) {
        const QString index = QStringLiteral("(%1)").arg(row);
        const int nameWidth = row == totalRow ? 1815 : 1575;
        Label14[row] = chartLabel(this, QStringLiteral("Label14") + index, {120, rowTops[row], nameWidth, 255});
        Label13[row] = chartLabel(this, QStringLiteral("Label13") + index, {1920, rowTops[row], 3135, 255});
        Label13[row]->setAutoFillBackground(true);
        QPalette bar = Label13[row]->palette();
        bar.setColor(QPalette::Window, barColours[row]);
        Label13[row]->setPalette(bar);
    }
    Label14[0]->setText(QStringLiteral("Idea"));
    Label14[totalRow]->setText(QStringLiteral("Total Confidence"));
    setAccessibleName(QStringLiteral("Confidence chart"));
    nameBars();
    WindowScaler::design(Label14[totalRow], {120, rowTops[totalRow], 1815, 255}, 9.75);
    hide();
}

void ConfidenceChart::takeFullLength() { m_fullLength = Label13[0]->width(); }

void ConfidenceChart::setBar(int row, double value)
{
    const double clamped = std::clamp(value, 0.0, 100.0);
    QLabel *bar = Label13[row];
    bar->resize(int(std::lround(m_fullLength * clamped / 100.0)), bar->height());
}

void ConfidenceChart::setSectionNames(const QStringList &names)
{
    for (int row = 1; row <= 7 && row <= names.size(); ++row)
        Label14[row]->setText(ControlText::toControlText(
            FieldText::removeAmpersands(ControlText::toFileText(names[row - 1]))));
    nameBars();
}

// The bars have no caption: each is read as the bar of the name beside it.
void ConfidenceChart::nameBars()
{
    for (int row = 0; row <= totalRow; ++row)
        AccessibleNames::setEmptyCaptionName(Label13[row], Label14[row]->text() + QStringLiteral(" bar"));
}
