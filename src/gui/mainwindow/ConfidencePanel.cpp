/*
 * Carries the rating and the sections' confidences between the document's record and the sliders,
 * number labels and chart. A slider the user moves writes its value to the document; the show
 * methods go the other way and set the controls without setting off that write. The chart's button
 * and menu item only emit a request, and the chart switches when showChart is called.
 */
#include "gui/mainwindow/ConfidencePanel.h"

#include "core/document/ProjectRecord.h"
#include "core/sections/Sections.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindowCaptions.h"
#include "gui/views/ConfidenceChart.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>

ConfidencePanel::ConfidencePanel(ProgramState &state, const Controls &controls, QObject *parent)
    : QObject(parent), m_state(state), m_ratingSlider(controls.ratingSlider),
      m_ratingValue(controls.ratingValue), m_overallValue(controls.overallValue),
      m_confidenceSlider(controls.confidenceSlider), m_confidenceValue(controls.confidenceValue),
      m_chart(controls.chart), m_chartButton(controls.chartButton), m_chartItem(controls.chartItem)
{
    connect(m_ratingSlider, &QScrollBar::valueChanged, this, &ConfidencePanel::ratingSliderChanged);
    connect(m_confidenceSlider, &QScrollBar::valueChanged, this, &ConfidencePanel::sectionSliderChanged);
    connect(m_chartButton, &QPushButton::clicked, this, &ConfidencePanel::chartSwitchAsked);
    connect(m_chartItem, &QAction::triggered, this, &ConfidencePanel::chartSwitchAsked);
}

void ConfidencePanel::takeFullLength()
{
    m_chart->takeFullLength();
}

void ConfidencePanel::placeSlider(QScrollBar *slider, QLabel *value, int shown)
{
    {
        // Unblocked, setValue would emit valueChanged and write the shown value to the document as
        // if the user had moved the slider.
        const QSignalBlocker quiet(slider);
        slider->setValue(shown);
    }
    // Read back from the slider, which holds a value to its range, so the label agrees with the
    // slider's position.
    value->setText(QString::number(slider->value()));
}

void ConfidencePanel::showRating(std::int16_t rating)
{
    placeSlider(m_ratingSlider, m_ratingValue, rating);
}

void ConfidencePanel::showConfidence(int section)
{
    const ProjectRecord &record = m_state.document.record();
    // Sections count from 1 and bars from 0: section 8 is bar 7.
    m_chart->setBar(section - 1, record.confidence(section));
    showTotal();
    // The one slider serves whichever section was shown last, so another section's change leaves
    // it alone.
    if (section == m_sliderSection && !m_confidenceSlider->isHidden())
        placeSlider(m_confidenceSlider, m_confidenceValue, record.confidence(section));
}

void ConfidencePanel::showConfidences()
{
    for (int section = 1; section <= 8; ++section)
        m_chart->setBar(section - 1, m_state.document.record().confidence(section));
    showTotal();
}

void ConfidencePanel::showTotal()
{
    const int sum = m_state.document.record().confidenceSum();
    // Divided as a floating-point number, so a sum of 500 gives a bar of 62.5.
    m_chart->setBar(ConfidenceChart::totalRow, sum / 8.0);
    m_overallValue->setText(QString::number(Sections::overallConfidence(sum)));
}

void ConfidencePanel::showSectionSlider(int section)
{
    m_confidenceValue->show();
    m_sliderSection = section;
    m_confidenceSlider->show();
    placeSlider(m_confidenceSlider, m_confidenceValue, m_state.document.record().confidence(section));
}

void ConfidencePanel::hideSectionSlider()
{
    // m_sliderSection keeps its section here, which is why showConfidence also asks whether the
    // slider is hidden.
    m_confidenceValue->hide();
    m_confidenceSlider->hide();
}

void ConfidencePanel::nameSectionSlider(const QString &name)
{
    m_confidenceSlider->setAccessibleName(name);
}

void ConfidencePanel::ratingSliderChanged(int value)
{
    m_state.document.setRating(static_cast<std::int16_t>(value));
}

void ConfidencePanel::sectionSliderChanged(int value)
{
    // Section 0 means none, and nothing is written for it.
    if (m_sliderSection != 0)
        m_state.document.setConfidence(m_sliderSection, static_cast<std::int16_t>(value));
}

void ConfidencePanel::setSectionNames(const QStringList &names)
{
    m_chart->setSectionNames(names);
}

void ConfidencePanel::showChart(bool shown)
{
    m_chartShown = shown;
    if (shown) {
        m_chart->show();
        m_chart->raise();
    } else {
        m_chart->hide();
    }
    m_chartButton->setText(shown ? MainWindowCaptions::chartOnCaption : MainWindowCaptions::chartOffCaption);
    // setChecked does not emit triggered, so this asks for no further switch.
    m_chartItem->setChecked(shown);
}
