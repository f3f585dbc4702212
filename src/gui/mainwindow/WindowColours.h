#pragma once

#include <QColor>

class LimitedTextBox;
class MainWindow;

// The document's background colour on the main window, and the installation's choice of
// coloured or white section boxes.
class WindowColours
{
public:
    // Every label not tagged "donotcolor" and the window's ground; a number outside 0..15 shows white.
    static void apply(MainWindow &window, int colourNumber);
    // Coloured: each section box in its own colour; otherwise all white with black text.
    static void setTextBoxesColoured(MainWindow &window, bool coloured);
    // One section box (1..6); the Idea box stays white either way.
    static void colourTextBox(LimitedTextBox *box, int section, bool coloured);
    static QColor colour(int colourNumber);
};
