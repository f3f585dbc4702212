#pragma once

#include <QColor>
#include <QWidget>

// The main window's client area, painted in the document's background colour. The colour is
// painted rather than set in the palette: a palette would pass on to every control on the
// ground, and the frames, buttons, text boxes and sliders keep their own colours.
class WindowGround : public QWidget
{
    Q_OBJECT

public:
    explicit WindowGround(QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour = Qt::white;
};
