/*
 * Gathers the distinct words of a project's texts, in lower case and in the order they first
 * appear. scan() starts afresh and hands the sections, then the item notes, to collect() until the
 * list is full or the texts run out. Its result is true when collect() met a full list.
 */
#include "texttools/WordCollector.h"

#include "texttools/EightBitCase.h"

#include <algorithm>

namespace {

bool isWordCharacter(char c)
{
    // Lowering first lets one range serve both cases. An apostrophe is no word character, so
    // "don't" is read as "don" and "t".
    const char lower = EightBitCase::toLower(c);
    return (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9');
}

} // namespace

WordCollector::WordCollector(DuplicateTest duplicateTest) : m_duplicateTest(duplicateTest) {}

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
    // Lists and items count from 1, the arrays from 0: item 3 of list 2 is notes[1][2].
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
        // Only the copy is cut, while next is already past the whole run: were longestWord 5,
        // "notebooks" would give "noteb" and "ooks" would be dropped.
        std::string word =
            EightBitCase::lower(std::string_view(&*begin, std::min<std::size_t>(next - begin, longestWord)));
        // Compared after the cut, so long words that differ only beyond it count as one.
        if (word.size() >= shortestWord && !contains(word)) {
            if (m_duplicateTest == DuplicateTest::Hashed)
                m_seen.insert(word);
            m_words.push_back(std::move(word));
        }
    }
}

bool WordCollector::contains(const std::string &word) const
{
    if (m_duplicateTest == DuplicateTest::Hashed)
        return m_seen.count(word) != 0;
    return std::find(m_words.begin(), m_words.end(), word) != m_words.end();
}

void WordCollector::clear()
{
    m_words.clear();
    m_seen.clear();
}
