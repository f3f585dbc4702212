#pragma once

#include "fulldocument/InventedWords.h"

#include <random>
#include <string>

// Writes texts that look like a user's notes: sentences of everyday short words and a steady
// supply of new ones, paragraphs broken by CR LF, each text exactly as long as asked and with no
// blank or line break at either end. Nearly every word of four or more letters is new, so a few
// texts hold thousands of distinct words, as a full document does.
class ProseWriter
{
public:
    explicit ProseWriter(unsigned seed);

    // Sentences and paragraphs.
    std::string text(std::size_t length);
    // Sentences on one line.
    std::string line(std::size_t length);
    // Lower-case words and blanks only, as an item name.
    std::string phrase(std::size_t length);

private:
    std::string word();
    // The next piece of a text with what separates it from the one before.
    std::string sentencePiece(bool first, bool paragraphs);
    std::string sentences(std::size_t length, bool paragraphs);
    unsigned below(unsigned bound);

    InventedWords m_words;
    std::minstd_rand m_random;
    int m_wordsLeftInSentence = 0;
};
