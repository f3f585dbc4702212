#pragma once

#include <string>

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
