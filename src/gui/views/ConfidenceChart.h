#pragma once

#include <QFrame>

#include <array>

#include <QStringList>

class QLabel;

// The panel of nine bars: the eight section confidences and, on top, their average.
class ConfidenceChart : public QFrame
{
    Q_OBJECT

public:
    static constexpr int totalRow = 8;

    explicit ConfidenceChart(QWidget *parent);

    // Call once the window has been scaled: the first bar's width is the full length.
    void takeFullLength();
    // A value of 100 reaches the "100" mark; values outside 0..100 stop at either end.
    void setBar(int row, double value);
    // Rows 1 to 7 from the section names, every "&" removed.
    void setSectionNames(const QStringList &names);

private:
    void nameBars();

    int m_fullLength = 0;
    std::array<QLabel *, 9> m_bars{};
    std::array<QLabel *, 9> m_rowNames{};
};
