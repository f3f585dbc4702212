#include "FuzzInput.h"

#include "core/story/StoryText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int sentenceChoices = 4;

bool choiceIsFresh(std::int16_t choice, std::int16_t previous)
{
    return choice >= 0 && choice < sentenceChoices && choice != previous;
}

} // namespace

// The news story from hostile project values. The random numbers come from the input's last
// bytes; when they run out, the draws go round the quarters, as a fair source would in time, so
// a choice that must differ from the previous story's always ends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    StoryInputs in;
    exchangeStoryInputs(input, in);
    int roundAfterInput = 0;
    const StoryText::RandomDraw draw = [&input, &roundAfterInput] {
        if (!input.atEnd())
            return input.take<std::uint16_t>() / 65536.0;
        return (roundAfterInput++ % sentenceChoices + 0.5) / sentenceChoices;
    };

    const StoryPage page = StoryText::compose(in, draw);
    fuzzCheck(choiceIsFresh(page.newsValues[0], in.newsValues[0]),
              "the opening differs from the last story's");
    fuzzCheck(choiceIsFresh(page.newsValues[1], in.newsValues[1]),
              "the follow-up differs from the last story's");
    fuzzCheck(!page.sidebar.empty(), "the sidebar has a headline");
    fuzzCheck(!StoryText::article(page).empty(), "the article has words");

    const std::string shortName = StoryText::shortOwnerName(in.byline);
    fuzzCheck(shortName.size() <= 15, "the headline's name is at most 15 characters");
    fuzzCheck(StoryText::capitalInitials(in.title).size() == in.title.size(), "capitals keep the length");
    fuzzCheck(StoryText::flattenLines(in.messageText).find_first_of("\r\n") == std::string::npos,
              "a flattened text has no line break");
    return 0;
}
