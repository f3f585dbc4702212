#include "FuzzInput.h"

#include "core/words/WordCollector.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace {

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

// The word list of a hostile document: the hash set that keeps it fast must find exactly the
// words the plain linear test finds, and every word must be one the list may show.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Kept from input to input: each scan starts afresh, and the texts and lists keep their room.
    static FuzzDocument document;
    static WordCollector hashed(WordCollector::DuplicateTest::Hashed);
    static WordCollector linear(WordCollector::DuplicateTest::Linear);
    FuzzInput input(data, size);
    document.exchange(input);
    const SearchableTexts texts = document.texts();

    const bool hashedLimitMessage = hashed.scan(texts);
    const bool linearLimitMessage = linear.scan(texts);
    fuzzCheck(hashed.words() == linear.words(), "hashed and linear collection find the same words");
    fuzzCheck(hashedLimitMessage == linearLimitMessage, "hashed and linear collection agree on the limit");

    const std::vector<std::string> &words = hashed.words();
    fuzzCheck(words.size() <= WordCollector::wordLimit, "the list stops at its limit");
    fuzzCheck(!hashedLimitMessage || words.size() == WordCollector::wordLimit,
              "the limit message comes only with a full list");
    std::unordered_set<std::string> distinct;
    for (const std::string &word : words) {
        fuzzCheck(word.size() >= WordCollector::shortestWord && word.size() <= WordCollector::longestWord,
                  "a word is 4 to 15 characters long");
        fuzzCheck(std::all_of(word.begin(), word.end(), isWordCharacter),
                  "a word is lower-case letters and digits");
        fuzzCheck(distinct.insert(word).second, "no word is listed twice");
    }
    return 0;
}
