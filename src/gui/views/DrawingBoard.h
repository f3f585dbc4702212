#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A picture area that keeps everything drawn on it in an image of its own size, so the drawing
// survives repaints and can be saved and loaded as a picture file. What it shows is drawn a
// second time at the screen's pixel density, so that on a dense screen the chalk is as sharp as
// the text around it; the picture file keeps one pixel per point, as before.
class DrawingBoard : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingBoard(QWidget *parent = nullptr);

    // One pixel per point: what is saved.
    const QImage &image() const { return m_image; }
    // At the screen's pixel ratio: what is shown.
    const QImage &shownImage() const { return m_shown; }
    // A picture that cannot be read, or is larger than any board (left on disk as it is), leaves
    // the board empty.
    void loadPicture(const QString &fileName);
    // Replaces the file whole or not at all; a link is followed only to a regular file of the
    // user (OwnFileLink). False with the system's reason in `failure`.
    [[nodiscard]] bool savePicture(const QString &fileName, QString &failure) const;
    void wipe();
    // Whether anything was drawn, written or wiped since the board was made.
    bool isChanged() const { return m_changed; }

    // The colour and width that dots, lines and text are drawn with.
    void setPen(const QColor &colour, int width);
    void plot(QPoint point);
    void drawLine(QPoint from, QPoint to);
    // Writes the text with its top left corner at the position; returns its width.
    int write(QPoint topLeft, const QString &text);

signals:
    void pressed(QPoint position);
    void moved(QPoint position);
    void released();
    void typed(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    template <typename Draw> void paintOnImage(Draw draw);
    QImage emptyImage(qreal pixelRatio) const;
    void startEmpty();

    QImage m_image;
    QImage m_shown;
    QColor m_penColour = Qt::white;
    int m_penWidth = 3;
    bool m_changed = false;
};
