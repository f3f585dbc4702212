#pragma once

// Where a window that keeps its design size goes on the real screen: a small screen gets it
// maximised, a larger one gets it 1000 twips in from the top left corner.
struct WindowPlacement
{
    double leftTwips = 0;
    double topTwips = 0;
    bool maximised = false;

    static WindowPlacement forScreen(double screenWidthPixels, int screenHeightPixels);
};
