#pragma once

class QAbstractButton;
class QEvent;
class QMessageBox;

// Access keys that act at once. Qt answers a button's access key with an animated click: the
// button is drawn pressed and clicks 100 ms later, a wait a keyboard user meets on every key
// while a mouse user meets none. An ambiguous key (two buttons of a window with one letter) is
// left to Qt, whose every press moves the focus on to the next of them.
namespace AccessKeys {

// Answers the button's own, unambiguous shortcut event with click(), at once; true when it did.
bool clickAtOnce(QAbstractButton &button, QEvent &event);

// The same for a message box's buttons, whose letters the box also takes without Alt.
void actAtOnce(QMessageBox &box);

} // namespace AccessKeys
