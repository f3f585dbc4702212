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
// makes their controls and gives them to the panel, which keeps what they show.
class ConfidencePanel : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QScrollBar *ratingSlider = nullptr;
        QLabel *ratingValue = nullptr;
        QLabel *overallValue = nullptr;
        QScrollBar *confidenceSlider = nullptr;
        QLabel *confidenceValue = nullptr;
        ConfidenceChart *chart = nullptr;
        QPushButton *chartButton = nullptr;
        QAction *chartItem = nullptr;
    };

    ConfidencePanel(ProgramState &state, const Controls &controls, QObject *parent);

    QScrollBar *ratingSlider() const { return m_ratingSlider; }
    QScrollBar *sectionSlider() const { return m_confidenceSlider; }
    // Call once the window has been scaled.
    void takeFullLength();

    // The document's rating, as far as the slider goes: a rating outside 0..100 read from a file
    // stays in the document as it was until the user moves the slider.
    void showRating(std::int16_t rating);
    // A section's confidence as the document holds it: its bar, the total and the overall
    // value, and the section slider when it shows that section. Every section's, at once.
    void showConfidence(int section);
    void showConfidences();

    // The section slider of a text view, set to its section's confidence.
    void showSectionSlider(int section);
    void hideSectionSlider();
    // The section the slider was last set to (0 before the first view), and its screen-reader name.
    int sliderSection() const { return m_sliderSection; }
    void nameSectionSlider(const QString &name);

    // Rows 1 to 7 of the chart.
    void setSectionNames(const QStringList &names);

    bool isChartShown() const { return m_chartShown; }
    void showChart(bool shown);

signals:
    // The chart's button or menu item: the window decides what else goes with the chart.
    void chartSwitchAsked();

private:
    // The user moved a slider: the document takes the value.
    void ratingSliderChanged(int value);
    void sectionSliderChanged(int value);
    void showTotal();
    // Puts a value the document holds on a slider, which is no edit.
    static void placeSlider(QScrollBar *slider, QLabel *value, int shown);

    ProgramState &m_state;
    QScrollBar *const m_ratingSlider;
    QLabel *const m_ratingValue;
    QLabel *const m_overallValue;
    QScrollBar *const m_confidenceSlider;
    QLabel *const m_confidenceValue;
    ConfidenceChart *const m_chart;
    QPushButton *const m_chartButton;
    QAction *const m_chartItem;
    int m_sliderSection = 0;
    bool m_chartShown = false;
};
