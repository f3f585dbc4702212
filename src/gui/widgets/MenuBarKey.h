#pragma once

class QMenuBar;

// F10 opens a window's first menu, as desktops do: the first item of the bar that is a menu, or
// the bar's first item, highlighted for the arrow keys and Enter, where the bar holds no menu.
class MenuBarKey
{
public:
    static void add(QMenuBar &bar);
};
