#pragma once

#include "core/search/SearchState.h"
#include "core/search/SearchableTexts.h"

#include <string_view>

// Find first and Find next over the whole document as one text: sections 1..6, then the notes of
// item list 1 (section 7) and item list 2 (section 8). Never wraps around.
namespace DocumentSearch {

// Find first: the entry trimmed of blanks and lower-cased becomes the search text and the search
// starts at the top. An entry of blanks only resets the state instead; returns whether a search
// is now active.
bool begin(SearchState &state, std::string_view entry);

// One Find next step from where the state stands. On a hit the state names its section, item
// and the position just behind it; when nothing more is found the state is reset and this
// returns false. Odd values in the state (a hostile file can leave none, but be safe) are taken
// as the nearest sensible ones; an empty search text finds nothing.
bool step(SearchState &state, const SearchableTexts &texts);

// The 0-based start of the match the last successful step found, in its section text or note.
int matchStart(const SearchState &state);

} // namespace DocumentSearch
