#pragma once

#include "core/words/ToneWord.h"

#include <array>
#include <optional>

// Watches the last four characters typed into any of the large text boxes and tells when they
// spell one of the tone words. One instance for the whole run: switching boxes, sections or
// projects does not clear it.
class ToneWordIndicator
{
public:
    // Every key's character counts, Backspace and Enter too. The match is case-sensitive.
    std::optional<ToneWord> type(char c);

private:
    // No table word holds a NUL, so places not yet typed match nothing.
    std::array<char, 4> m_lastTyped{};
};
