#pragma once

#include "core/search/SearchableTexts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The distinct words of the document for the word list: runs of a-z and 0-9 in the lower-cased
// texts, cut to 15 characters, at least 4 long, the first 4000 in the order met.
class WordCollector
{
public:
    static constexpr std::size_t wordLimit = 4000;
    static constexpr std::size_t longestWord = 15;
    static constexpr std::size_t shortestWord = 4;
    static constexpr const char *limitMessage = "Note only first 4000 words found are shown";

    // Both give the same words in the same order; the linear test is the plain one the hash table
    // must match.
    enum class DuplicateTest { Linear, Hashed };

    explicit WordCollector(DuplicateTest duplicateTest = DuplicateTest::Hashed);

    // Starts afresh and collects every text in the document's order, stopping after the text in
    // which the limit was reached. Returns whether the limit message is due (once at most).
    bool scan(const SearchableTexts &texts);

    // Adds the words of one text. Returns true when it ended because the limit was reached:
    // the limit message is due then.
    bool collect(std::string_view text);

    bool full() const { return m_words.size() >= wordLimit; }
    const std::vector<std::string> &words() const { return m_words; }

private:
    // Whether the word is new. The hashed test keeps its place as it answers, so a new word
    // must be added to the list next.
    bool remember(const std::string &word);
    void clear();

    DuplicateTest m_duplicateTest;
    std::vector<std::string> m_words;
    // Hashed test only: 0 for a free slot, else 1 + the index of a word in m_words.
    std::vector<std::uint16_t> m_slots;
    // The slots taken, so starting afresh frees only those rather than the whole table.
    std::vector<std::uint16_t> m_takenSlots;
};
