#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class StoryPicture { ColourfulBuilding, GreyBuilding, FallingChart };

// Everything the news window shows, composed once per loading of the window.
struct StoryPage
{
    std::string masthead;
    std::string headline;
    bool headlineLargeFont = false; // a short headline is set larger than the window's font
    StoryPicture picture = StoryPicture::ColourfulBuilding;
    std::string paragraph1;
    bool surprising = false; // rating and overall confidence more than 18 apart
    std::string paragraph2;
    bool frameShown = false; // paragraph 2 got a sentence, so its frame lines show
    std::string sidebar;
    // The two lines under the picture, filled when the window is shown.
    std::string captionFirstLine;
    std::string captionSecondLine;
    // The byline copy once the window has loaded: the full owner name.
    std::string owner;
    // The news values to keep for the next story.
    std::array<std::int16_t, 3> newsValues{6, 6, 6};
};
