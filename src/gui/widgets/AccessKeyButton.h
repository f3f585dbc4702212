#pragma once

#include <QPushButton>

// A push button whose access key clicks it at once, as Enter on a default button does, rather
// than in Qt's animated click 100 ms later (see AccessKeys). A click by the mouse is painted as
// one by its key is, with the window's next frame: Qt paints and shows the pressed look at the
// press and the released look at the release at once, each a frame of its own before the
// window shows what the click did; after a quick click, with the release already waiting, the
// pressed frame is never seen.
class AccessKeyButton : public QPushButton
{
    Q_OBJECT

public:
    explicit AccessKeyButton(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Runs Qt's own handling with the button's immediate repaints left to the next frame.
    template <typename Handling> void paintedWithNextFrame(Handling handling);
};
