#include "core/words/WordCollector.h"

#include "core/search/EightBitCase.h"

#include <algorithm>
#include <functional>

namespace {

// Twice the word limit, a power of two: the table never gets more than half full.
constexpr std::size_t slotCount = 8192;
static_assert(slotCount >= 2 * WordCollector::wordLimit && (slotCount & (slotCount - 1)) == 0);

// Lower-casing turns no character outside ASCII into a letter or a digit, so the test needs
// no case table.
bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

WordCollector::WordCollector(DuplicateTest duplicateTest) : m_duplicateTest(duplicateTest)
{
    m_words.reserve(wordLimit);
    if (m_duplicateTest == DuplicateTest::Hashed) {
        m_slots.assign(slotCount, 0);
        m_takenSlots.reserve(wordLimit);
    }
}

bool WordCollector::scan(const SearchableTexts &texts)
{
    clear();
    bool limitMessageDue = false;
    // The limit is looked at after each whole text.
    const auto collectText = [&](std::string_view text) {
        limitMessageDue = collect(text) || limitMessageDue;
        return full();
    };
    for (const std::string_view section : texts.sections)
        if (collectText(section))
            return limitMessageDue;
    for (int list = 1; list <= ProjectRecord::listCount; ++list)
        for (int item = 1; item <= texts.itemCount(list); ++item)
            if (collectText(texts.notes[list - 1][item - 1]))
                return limitMessageDue;
    return limitMessageDue;
}

bool WordCollector::collect(std::string_view text)
{
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return false;
    auto next = text.begin();
    while (true) {
        // Looked at before every word, so a text that brings the count to the limit still
        // ends here with the message.
        if (full())
            return true;
        const auto begin = std::find_if(next, text.end(), isWordCharacter);
        if (begin == text.end())
            return false;
        next = std::find_if_not(begin, text.end(), isWordCharacter);
        std::string word =
            EightBitCase::lower(std::string_view(&*begin, std::min<std::size_t>(next - begin, longestWord)));
        if (word.size() >= shortestWord && remember(word))
            m_words.push_back(std::move(word));
    }
}

bool WordCollector::remember(const std::string &word)
{
    if (m_duplicateTest == DuplicateTest::Linear)
        return std::find(m_words.begin(), m_words.end(), word) == m_words.end();
    // Open addressing over the words' places in the list: no allocation per word, and most
    // look-ups compare one word at most.
    std::size_t slot = std::hash<std::string>{}(word) & (slotCount - 1);
    for (; m_slots[slot] != 0; slot = (slot + 1) & (slotCount - 1))
        if (m_words[m_slots[slot] - 1] == word)
            return false;
    m_slots[slot] = static_cast<std::uint16_t>(m_words.size() + 1);
    m_takenSlots.push_back(static_cast<std::uint16_t>(slot));
    return true;
}

void WordCollector::clear()
{
    m_words.clear();
    for (const std::uint16_t slot : m_takenSlots)
        m_slots[slot] = 0;
    m_takenSlots.clear();
}
