/*
 * Slides a four-character window over the typed characters and compares it with a fixed table
 * after each one. A match is reported as the fourth character arrives, so an entry is found inside
 * a longer word too: "needed" reports "need" at its fourth letter.
 */
#include "core/words/ToneWordIndicator.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int green = 2, red = 4, lightGrey = 7, black = 0, brightWhite = 15;

constexpr ToneWord encouraging(std::string_view word)
{
    return {word, ToneWord::Group::Encouraging, green, brightWhite};
}
constexpr ToneWord negative(std::string_view word)
{
    return {word, ToneWord::Group::Negative, red, brightWhite};
}
constexpr ToneWord neutral(std::string_view word)
{
    return {word, ToneWord::Group::Neutral, lightGrey, black};
}

constexpr std::array<ToneWord, 17> toneWords = {
    encouraging("soon"), encouraging("want"), encouraging("hope"), encouraging("can "), encouraging("good"),
    encouraging("new "), negative("not "),    negative("bad "),    negative("poor"),    neutral("see "),
    neutral("said"),     neutral("mean"),     neutral("need"),     neutral("work"),     neutral("make"),
    neutral("time"),     neutral("wish"),
};

} // namespace

std::optional<ToneWord> ToneWordIndicator::type(char c)
{
    // Moves the oldest character to the back, where the new one overwrites it: after "soon",
    // typing "g" leaves "oong", which matches nothing.
    std::rotate(m_lastTyped.begin(), m_lastTyped.begin() + 1, m_lastTyped.end());
    m_lastTyped.back() = c;
    const std::string_view typed(m_lastTyped.data(), m_lastTyped.size());
    for (const ToneWord &entry : toneWords)
        if (entry.word == typed)
            return entry;
    return std::nullopt;
}
