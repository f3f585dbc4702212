#include "FuzzInput.h"

#include "core/search/DocumentSearch.h"
#include "core/search/EightBitCase.h"
#include "core/search/SearchState.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace {

// Where a hit stands in the document's order; the item only counts in the list sections.
std::tuple<int, int, int> placeOf(const SearchState &state)
{
    return {state.section, state.section > SearchableTexts::sectionCount ? state.item : 0, state.position};
}

std::string_view textOf(const SearchState &state, const SearchableTexts &texts)
{
    if (state.section <= SearchableTexts::sectionCount)
        return texts.sections[state.section - 1];
    const int list = state.section - SearchableTexts::sectionCount;
    fuzzCheck(state.item >= 1 && state.item <= texts.itemCount(list), "a note hit names a listed item");
    return texts.notes[list - 1][state.item - 1];
}

} // namespace

// Find first, then Find next until nothing more is found, over hostile texts, item counts and a
// search state a hostile file could leave. Find never wraps around, so every hit lies behind the
// one before and the steps end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto oddState = input.take<std::uint8_t>();
    SearchState state;
    DocumentSearch::begin(state, input.take<std::string>());
    if (oddState & 1) {
        input(state.section);
        input(state.item);
        input(state.position);
    }
    FuzzDocument document;
    document.exchange(input);
    const SearchableTexts texts = document.texts();

    std::size_t characters = 0;
    for (const std::string &section : document.sections)
        characters += section.size();
    for (const auto &list : document.record.itemtext)
        for (const std::string &note : list)
            characters += note.size();

    bool hitBefore = false;
    std::tuple<int, int, int> lastHit;
    // Each hit takes at least one character, so more steps than characters means no end.
    for (std::size_t steps = 0; DocumentSearch::step(state, texts); ++steps) {
        fuzzCheck(steps < characters, "Find next comes to an end");
        fuzzCheck(state.found, "a hit is marked found");
        fuzzCheck(state.section >= 1 && state.section <= 8, "a hit is in one of the eight sections");
        const std::string_view text = textOf(state, texts);
        const int start = DocumentSearch::matchStart(state);
        fuzzCheck(start >= 0 && start + state.text.size() <= text.size(), "a hit lies inside its text");
        fuzzCheck(EightBitCase::lower(text.substr(start, state.text.size())) == state.text,
                  "a hit matches the search text in any letter case");
        fuzzCheck(!hitBefore || placeOf(state) > lastHit, "every hit lies behind the one before");
        hitBefore = true;
        lastHit = placeOf(state);
    }
    fuzzCheck(!state.found && state.text.empty() && state.section == 1, "a search that ends starts afresh");
    return 0;
}
