#pragma once

class QWidget;

// The fonts of the text a shown window draws, loaded while the window manager puts the window on
// the screen. Qt loads a font the first time text is drawn in it, and a window's first painting
// waits for the manager; loaded meanwhile, the fonts are ready when it comes.
class ShownFonts
{
public:
    // Every font the window's visible controls draw in, each once.
    static void load(const QWidget &window);
};
