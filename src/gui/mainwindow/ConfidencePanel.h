#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

class ConfidenceChart;
class QAction;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;
struct ProgramState;

// The confidences on the main window: the project rating slider, the overall confidence, the
// section confidence slider of the text views and the chart of all of them. The main window
// makes their controls; the panel finds them by their design names and keeps what they show.
class ConfidencePanel : public QObject
{
    Q_OBJECT

public:
    ConfidencePanel(ProgramState &state, QWidget &window);

    // What the controls show before any document is loaded.
    void showStartValues();
    // Call once the window has been scaled.
    void takeFullLength();

    // The rating as the slider shows it, and as the record gets it: as read from the file until
    // the user moves the slider, which can only show 0..100.
    int shownRating() const;
    std::int16_t ratingForRecord() const;
    QString ratingText() const;
    QString overallText() const;
    // A document read or restored, and a new one.
    void showRating(std::int16_t rating);
    void showNewDocument();

    // The section slider of a text view, set to its section's confidence without marking a change.
    void showSectionSlider(int section);
    void hideSectionSlider();
    // The section the slider was last set to (0 before the first view), and its screen-reader name.
    int sliderSection() const { return m_sliderSection; }
    void nameSectionSlider(const QString &name);

    // Stores a section's confidence as a slider set it, with its chart bars and the overall value.
    void storeConfidence(int section, int value);
    void showConfidenceBars();
    void showOverallConfidence();
    // Rows 1 to 7 of the chart.
    void setSectionNames(const QStringList &names);

    bool isChartShown() const { return m_chartShown; }
    void showChart(bool shown);

signals:
    // The chart's button or menu item: the window decides what else goes with the chart.
    void chartSwitchAsked();

private:
    void ratingSliderChanged(int value);
    void sectionSliderChanged(int value);
    void showAllBars();

    ProgramState &m_state;
    QScrollBar *const m_ratingSlider;
    QLabel *const m_ratingValue;
    QLabel *const m_overallValue;
    QScrollBar *const m_confidenceSlider;
    QLabel *const m_confidenceValue;
    ConfidenceChart *const m_chart;
    QPushButton *const m_chartButton;
    QAction *const m_chartItem;
    // A rating outside 0..100 read from a file goes back into the file as it was until the
    // user moves the slider.
    std::int16_t m_ratingAsRead = 100;
    bool m_ratingMoved = true;
    bool m_sectionEntry = false; // set while a text view positions the section slider
    int m_sliderSection = 0;
    bool m_chartShown = false;
};
