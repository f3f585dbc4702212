#pragma once

class QAction;
class QDialog;
class QPushButton;
class QWidget;
struct SessionContext;

namespace DialogClosing {

// The ways a small window offers to close it besides Escape and its close box.
struct Ways
{
    QPushButton *ok;
    QWidget *returnConfirms; // the text box whose Return key presses Ok, or none
    QPushButton *cancel;     // or none
    QAction *exitMenu;       // confirming like Ok, or none
};

// Closes the window one of those ways, Escape or the close box; true when the way confirms.
bool close(SessionContext &context, QDialog &window, const Ways &ways);

} // namespace DialogClosing
