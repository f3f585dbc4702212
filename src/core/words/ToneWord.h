#pragma once

#include <string_view>

// One entry of the typed-word indicator's table and how the label shows it.
struct ToneWord
{
    enum class Group { Encouraging, Negative, Neutral };

    std::string_view word; // four characters; a shorter word ends in a blank that must be typed
    Group group;
    int backgroundColour; // palette colour numbers
    int textColour;
};
