/*
 * Ties the rating slider, the section confidence slider, their labels and the confidence chart to
 * the document's record. The controls already exist in the window and are looked up by name; their
 * signals drive the updates. A slider move by the user marks the document changed, and a section's
 * value goes on to the record, the chart and the overall label. Values set by the program send the
 * same signals, so the shared loading flag and m_sectionEntry tell the handlers when a move is
 * only a display of what the record holds.
 */
#include "gui/mainwindow/ConfidencePanel.h"

#include "core/sections/Sections.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindowCaptions.h"
#include "gui/mainwindow/MainWindowNames.h"
#include "gui/views/ConfidenceChart.h"
#include "gui/views/ConfidenceChartNames.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStringList>

namespace Names = MainWindowNames;

namespace {

// Gives null when the window has no child of that type and name. The panel uses its controls
// without checking, so they must all be in the window before it is constructed.
template <typename Control> Control *designed(const QWidget &window, const char *designName)
{
    return window.findChild<Control *>(QString::fromLatin1(designName));
}

} // namespace

ConfidencePanel::ConfidencePanel(ProgramState &state, QWidget &window)
    : QObject(&window), m_state(state), m_ratingSlider(designed<QScrollBar>(window, Names::ratingSlider)),
      m_ratingValue(designed<QLabel>(window, Names::ratingValue)),
      m_overallValue(designed<QLabel>(window, Names::overallValue)),
      m_confidenceSlider(designed<QScrollBar>(window, Names::confidenceSlider)),
      m_confidenceValue(designed<QLabel>(window, Names::confidenceValue)),
      m_chart(designed<ConfidenceChart>(window, ConfidenceChartNames::chart)),
      m_chartButton(designed<QPushButton>(window, Names::chartButton)),
      m_chartItem(designed<QAction>(window, Names::chartItem))
{
    connect(m_ratingSlider, &QScrollBar::valueChanged, this, &ConfidencePanel::ratingSliderChanged);
    connect(m_confidenceSlider, &QScrollBar::valueChanged, this, &ConfidencePanel::sectionSliderChanged);
    connect(m_chartButton, &QPushButton::clicked, this, &ConfidencePanel::chartSwitchAsked);
    connect(m_chartItem, &QAction::triggered, this, &ConfidencePanel::chartSwitchAsked);
}

void ConfidencePanel::showStartValues()
{
    {
        const QScopedValueRollback loading(m_state.loading, true);
        m_ratingSlider->setValue(100);
    }
    // Written directly because setValue() sends no signal when the slider already stands at 100,
    // and the handler would then not fill the label.
    m_ratingValue->setText(QStringLiteral("100"));
    m_overallValue->setText(QStringLiteral(" 100"));
}

void ConfidencePanel::takeFullLength()
{
    m_chart->takeFullLength();
}

int ConfidencePanel::shownRating() const
{
    return m_ratingSlider->value();
}

std::int16_t ConfidencePanel::ratingForRecord() const
{
    // A scroll bar clamps what it is given to its range, so the slider may not show the rating
    // exactly as read. Until the slider is moved, the value from the file goes back unaltered.
    return m_ratingMoved ? static_cast<std::int16_t>(m_ratingSlider->value()) : m_ratingAsRead;
}

QString ConfidencePanel::ratingText() const
{
    return m_ratingValue->text();
}

QString ConfidencePanel::overallText() const
{
    return m_overallValue->text();
}

void ConfidencePanel::showRating(std::int16_t rating)
{
    {
        const QScopedValueRollback loading(m_state.loading, true);
        m_ratingSlider->setValue(rating);
    }
    m_ratingAsRead = rating;
    m_ratingMoved = false;
}

void ConfidencePanel::showNewDocument()
{
    m_ratingSlider->setValue(100);
    m_overallValue->setText(QStringLiteral("100"));
    showAllBars();
    // Set even if the slider already stood at 100 and sent no signal; otherwise ratingForRecord()
    // would return the rating of the document shown before.
    m_ratingMoved = true;
}

void ConfidencePanel::showSectionSlider(int section)
{
    m_confidenceValue->show();
    // Keeps the handler from storing the value it is only being shown. Going from a slider at 100
    // to a section recorded at 40, setValue() runs the handler, which writes 40 to the label but
    // skips storeConfidence(), so a value clamped by the slider does not replace the recorded one.
    m_sectionEntry = true;
    m_sliderSection = section;
    m_confidenceSlider->show();
    {
        const QScopedValueRollback loading(m_state.loading, true);
        m_confidenceSlider->setValue(m_state.document.record().confidence(section));
    }
    // The slider's change handling clears the flag, but only when the value moved.
    m_sectionEntry = false;
}

void ConfidencePanel::hideSectionSlider()
{
    m_confidenceValue->hide();
    m_confidenceSlider->hide();
}

void ConfidencePanel::nameSectionSlider(const QString &name)
{
    m_confidenceSlider->setAccessibleName(name);
}

void ConfidencePanel::ratingSliderChanged(int value)
{
    if (!m_state.loading)
        m_ratingMoved = true;
    m_state.document.markChanged();
    m_ratingValue->setText(QString::number(value));
}

void ConfidencePanel::sectionSliderChanged(int value)
{
    if (!m_state.loading)
        m_state.document.markChanged();
    m_confidenceValue->setText(QString::number(value));
    // Sections count from 1, so 0 means that the slider belongs to none yet and there is nowhere
    // to store the value.
    if (!m_sectionEntry && m_sliderSection != 0)
        storeConfidence(m_sliderSection, value);
    m_sectionEntry = false;
    showOverallConfidence();
}

// Takes a section from 1 to 8, whose chart row is one less. It does not mark the document changed
// itself; sectionSliderChanged() does that before calling it.
void ConfidencePanel::storeConfidence(int section, int value)
{
    m_state.document.record().confidence(section) = static_cast<std::int16_t>(value);
    m_chart->setBar(section - 1, value);
    // Dividing by 8.0 keeps the fraction: seven sections at 100 and one at 90 add up to 790, which
    // gives a bar of 98.75 where whole-number division would give 98.
    m_chart->setBar(ConfidenceChart::totalRow, m_state.document.record().confidenceSum() / 8.0);
    showOverallConfidence();
}

void ConfidencePanel::showAllBars()
{
    // Includes totalRow, and sets the bars without looking at the record; showConfidenceBars() is
    // the one that draws the recorded values.
    for (int row = 0; row <= ConfidenceChart::totalRow; ++row)
        m_chart->setBar(row, 100);
}

void ConfidencePanel::showConfidenceBars()
{
    for (int section = 1; section <= 8; ++section)
        m_chart->setBar(section - 1, m_state.document.record().confidence(section));
    m_chart->setBar(ConfidenceChart::totalRow, m_state.document.record().confidenceSum() / 8.0);
}

void ConfidencePanel::showOverallConfidence()
{
    // Worked out from the sum in the record, not read from the chart, so the label is right
    // whether or not the bars have been redrawn.
    m_overallValue->setText(
        QString::number(Sections::overallConfidence(m_state.document.record().confidenceSum())));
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
    // setChecked() does not send triggered, the signal the constructor connects, so updating the
    // menu item here does not ask for another switch.
    m_chartItem->setChecked(shown);
}
