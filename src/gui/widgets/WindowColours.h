#pragma once

#include <QColor>

class LimitedTextBox;
class QLabel;
class QWidget;
class WindowGround;

// The document's background colour on the main window, and the installation's choice of
// coloured or white section boxes.
class WindowColours
{
public:
    // Every label of the window not tagged "donotcolor" and its ground; a number outside 0..15
    // shows white, and the title then stands out in dark blue.
    static void apply(QWidget &window, WindowGround &ground, QLabel &title, int colourNumber);
    // One section box (1..6): coloured, each in its own colour; otherwise white with black text.
    // The Idea box stays white either way.
    static void colourTextBox(LimitedTextBox *box, int section, bool coloured);
    static QColor colour(int colourNumber);
};
