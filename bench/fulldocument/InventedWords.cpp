/*
 * Makes words by joining two or three random syllables and draws again until one fits the length
 * limits and has not been used. Words given out and words reserved share one set, so a reservation
 * works only if it is made before next() happens to draw that word. Every choice takes numbers
 * from the same generator, so one more or one fewer draw changes all the words that follow.
 */
#include "fulldocument/InventedWords.h"

#include <array>

namespace {

constexpr std::array<const char *, 18> consonants = {"b", "c", "d", "f", "g", "h", "j", "k", "l",
                                                     "m", "n", "p", "r", "s", "t", "v", "w", "z"};
constexpr std::array<const char *, 10> clusters = {"br", "ch", "cl", "dr", "fl",
                                                   "gr", "sh", "st", "th", "tr"};
constexpr std::array<const char *, 5> vowels = {"a", "e", "i", "o", "u"};
constexpr std::array<const char *, 4> diphthongs = {"ai", "ou", "ea", "io"};
constexpr std::array<const char *, 8> codas = {"n", "r", "s", "t", "l", "m", "nd", "st"};

constexpr std::size_t shortest = 4;
constexpr std::size_t longest = 12;

} // namespace

InventedWords::InventedWords(unsigned seed) : m_random(seed) {}

unsigned InventedWords::below(unsigned bound)
{
    // The bound must not be zero, as it is the divisor.
    return static_cast<unsigned>(m_random() % bound);
}

template <std::size_t N> const char *InventedWords::pick(const std::array<const char *, N> &choices)
{
    return choices[below(N)];
}

// Mostly a plain consonant and vowel, so most words are short, as real ones are.
std::string InventedWords::syllable()
{
    std::string text = below(6) == 0 ? pick(clusters) : pick(consonants);
    text += below(8) == 0 ? pick(diphthongs) : pick(vowels);
    if (below(6) == 0)
        text += pick(codas);
    return text;
}

std::string InventedWords::next()
{
    while (true) {
        std::string word = syllable() + syllable();
        if (below(8) == 0)
            word += syllable();
        // The insert stands last so that a word of the wrong length is never marked as used. Two
        // syllables have 4 to 12 letters, but three can reach 18, which is over the limit. A word
        // already in the set makes insert report false, and the loop draws another.
        if (word.size() >= shortest && word.size() <= longest && m_used.insert(word).second)
            return word;
    }
}

void InventedWords::reserve(const std::string &word)
{
    m_used.insert(word);
}
