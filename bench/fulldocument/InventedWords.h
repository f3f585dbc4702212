#pragma once

#include <array>
#include <random>
#include <string>
#include <unordered_set>

// Pronounceable made-up words, lower case, 4 to 12 letters, never the same one twice: a supply
// of distinct words as large as a document needs, the same on every machine for one seed.
class InventedWords
{
public:
    explicit InventedWords(unsigned seed);

    std::string next();
    // Counts as used, so next() never gives it.
    void reserve(const std::string &word);

private:
    std::string syllable();
    template <std::size_t N> const char *pick(const std::array<const char *, N> &choices);
    unsigned below(unsigned bound);

    std::minstd_rand m_random; // its output is fixed by the standard, unlike the distributions
    std::unordered_set<std::string> m_used;
};
