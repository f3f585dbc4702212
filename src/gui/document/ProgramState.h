#pragma once

#include "core/history/History.h"
#include "core/document/DefaultTexts.h"
#include "core/document/ProjectRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Where the next Find Next goes on from; positions count from 1 in the 8-bit texts.
struct SearchState
{
    bool found = false;
    std::string text;
    int section = 1;
    int item = 1;
    int position = 1;

    void reset() { *this = SearchState(); }
};

// The values every window of the run shares, with their start-up values.
struct ProgramState
{
    ProjectRecord record;
    std::string currentFileName = DefaultTexts::untitled; // a full path, UTF-8
    bool changed = false;
    bool loading = false;
    std::string handoverText;
    bool handoverFlag = false;
    History history;
    double screenWidth = 640;
    int screenHeight = 480;
    SearchState search;
    bool openedBySearch = false;
    std::string messageText;
    std::string bylineCopy;
    std::array<std::int16_t, 3> newsValues{6, 6, 6};
};
