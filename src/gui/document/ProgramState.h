#pragma once

#include "core/history/History.h"
#include "core/search/SearchState.h"
#include "gui/document/Document.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The values every window of the run shares, with their start-up values.
struct ProgramState
{
    History history;
    Document document{history};
    double screenWidth = 640;
    int screenHeight = 480;
    SearchState search;
    std::string messageText;
    std::string bylineCopy;
    std::array<std::int16_t, 3> newsValues{6, 6, 6};
};
