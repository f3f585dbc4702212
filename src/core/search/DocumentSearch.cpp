/*
 * Finds the lower-cased search text one hit at a time, keeping its place in SearchState between
 * calls. begin sets the text, then each step tries the section texts and after them the item
 * notes, and matchStart counts back from the position a hit leaves. A step without a hit resets
 * the state, search text included, so begin must run again before another step can find anything.
 */
#include "core/search/DocumentSearch.h"

#include "core/document/FieldText.h"
#include "core/search/EightBitCase.h"

#include <algorithm>
#include <string>

namespace DocumentSearch {

namespace {

constexpr int firstListSection = 7;
constexpr int lastListSection = 8;
// How much of a text's rest one look takes; more than any field holds.
constexpr std::size_t restLimit = 5000;

// Looks for the lower-case search text in the rest of the text from the 1-based position,
// comparing each character lower-cased. On a hit, moves the position behind it.
bool findFrom(std::string_view text, int &position, std::string_view searchText)
{
    // substr throws when its start lies beyond the text's end, so both callers compare the
    // position with the size first.
    const std::string_view rest = text.substr(position - 1, restLimit);
    const auto hit = std::search(
        rest.begin(), rest.end(), searchText.begin(), searchText.end(),
        [](char textChar, char searchChar) { return EightBitCase::toLower(textChar) == searchChar; });
    if (hit == rest.end())
        return false;
    // Searching "a cat" for "cat" from position 1 hits at offset 2 and leaves position 6;
    // matchStart then gives 6 - 1 - 3 = 2.
    position += static_cast<int>(hit - rest.begin() + searchText.size());
    return true;
}

bool stepSections(SearchState &state, const SearchableTexts &texts)
{
    while (state.section < firstListSection) {
        const std::string_view text = texts.sections[state.section - 1];
        // Also passes over an empty text, whose size 0 is below the lowest position, 1.
        if (state.position > static_cast<int>(text.size())) {
            ++state.section;
            state.position = 1;
            if (state.section == firstListSection)
                state.item = 1;
            continue;
        }
        if (findFrom(text, state.position, state.text))
            return true;
        state.position = 1;
        ++state.section;
    }
    return false;
}

bool stepItemNotes(SearchState &state, const SearchableTexts &texts)
{
    for (int section = state.section; section <= lastListSection; ++section) {
        const int list = section - firstListSection + 1;
        const int count = texts.itemCount(list);
        // The saved item and position count only where the search resumes; each later note starts
        // at position 1 and the next list at item 1.
        for (int item = state.item; item <= count; ++item) {
            const std::string_view note = texts.notes[list - 1][item - 1];
            if (static_cast<int>(note.size()) < state.position) {
                state.position = 1;
                continue;
            }
            if (findFrom(note, state.position, state.text)) {
                state.item = item;
                state.section = section;
                return true;
            }
            state.position = 1;
        }
        state.position = 1;
        state.item = 1;
    }
    return false;
}

} // namespace

bool begin(SearchState &state, std::string_view entry)
{
    const std::string text = EightBitCase::lower(FieldText::trimBlanks(std::string(entry)));
    state.reset();
    state.text = text;
    return !text.empty();
}

bool step(SearchState &state, const SearchableTexts &texts)
{
    state.found = false;
    state.section = std::max(state.section, 1);
    state.item = std::max(state.item, 1);
    state.position = std::max(state.position, 1);
    if (!state.text.empty())
        state.found = stepSections(state, texts) || stepItemNotes(state, texts);
    if (!state.found)
        state.reset();
    return state.found;
}

int matchStart(const SearchState &state)
{
    return state.position - 1 - static_cast<int>(state.text.size());
}

} // namespace DocumentSearch
