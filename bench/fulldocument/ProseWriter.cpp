#include "fulldocument/ProseWriter.h"

#include "fulldocument/FullDocument.h"

#include <array>

namespace {

// Short words that every sentence is full of; they are too short for the word list.
constexpr std::array<const char *, 22> shortWords = {"a",  "the", "to", "of", "and", "in", "we", "for",
                                                     "is", "on",  "by", "at", "it",  "be", "as", "our",
                                                     "if", "so",  "or", "an", "no",  "up"};
// Everyday longer words, each counted once by the word list however often it comes.
constexpr std::array<const char *, 8> everydayWords = {"with", "this", "that", "team",
                                                       "will", "next", "from", "have"};

bool isBreak(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

// Cut to the length; a blank or half a line break left at the end becomes the given character.
std::string cut(std::string text, std::size_t length, char end)
{
    text.resize(length);
    for (auto it = text.rbegin(); it != text.rend() && isBreak(*it); ++it)
        *it = end;
    return text;
}

} // namespace

ProseWriter::ProseWriter(unsigned seed) : m_words(seed), m_random(seed + 1)
{
    for (const char *everyday : everydayWords)
        m_words.reserve(everyday);
    m_words.reserve(FullDocument::commonWord);
}

unsigned ProseWriter::below(unsigned bound)
{
    return static_cast<unsigned>(m_random() % bound);
}

std::string ProseWriter::word()
{
    const unsigned pick = below(100);
    if (pick < 7)
        return shortWords[below(shortWords.size())];
    if (pick < 9)
        return everydayWords[below(everydayWords.size())];
    if (pick < 12)
        return FullDocument::commonWord;
    return m_words.next();
}

std::string ProseWriter::sentencePiece(bool first, bool paragraphs)
{
    if (m_wordsLeftInSentence > 0) {
        --m_wordsLeftInSentence;
        return (below(10) == 0 ? ", " : " ") + word();
    }
    m_wordsLeftInSentence = 4 + static_cast<int>(below(10));
    std::string opening = word();
    opening[0] = static_cast<char>(opening[0] - 'a' + 'A');
    if (first)
        return opening;
    // A new sentence; now and then a new paragraph, or one after an empty line.
    const unsigned breakKind = paragraphs ? below(12) : 12;
    if (breakKind == 0)
        return ".\r\n\r\n" + opening;
    if (breakKind < 4)
        return ".\r\n" + opening;
    return ". " + opening;
}

std::string ProseWriter::sentences(std::size_t length, bool paragraphs)
{
    std::string text;
    m_wordsLeftInSentence = 0;
    while (text.size() < length)
        text += sentencePiece(text.empty(), paragraphs);
    return cut(text, length, '.');
}

std::string ProseWriter::text(std::size_t length)
{
    return sentences(length, true);
}

std::string ProseWriter::line(std::size_t length)
{
    return sentences(length, false);
}

std::string ProseWriter::phrase(std::size_t length)
{
    std::string text = m_words.next();
    while (text.size() < length)
        text += ' ' + word();
    return cut(text, length, 's');
}
