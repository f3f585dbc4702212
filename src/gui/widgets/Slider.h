#pragma once

#include <QScrollBar>

// The horizontal slider: 0 to 100, the arrow keys step it by 1 and Page Up/Down by 10. A scroll
// bar takes no focus by default; this one is reached by Tab and by a click, and its window's
// focus ring shows when it has the focus.
class Slider : public QScrollBar
{
    Q_OBJECT

public:
    explicit Slider(QWidget *parent = nullptr);
};
