#pragma once

#include <vector>

class QWidget;

// Tab goes through a window's controls as the eye reads them: by their design top, then left,
// controls whose tops differ by less than 120 twips standing in one row. Hidden and disabled
// controls keep their place and are passed over while they are so.
class ReadingOrder
{
public:
    // Orders every control of the window that Tab reaches; the leading ones come first, in the
    // order given.
    static void apply(QWidget &window, const std::vector<QWidget *> &leading = {});
    // The window's controls that Tab reaches, in reading order.
    static std::vector<QWidget *> controls(const QWidget &window);
    // Gives the focus to the window's first control in reading order that is shown and not a
    // slider, which an arrow or page key would change unseen.
    static void focusFirst(QWidget &window);
};
