/*
 * Trims and tests texts in which only the space character counts as blank, so tabs and line breaks
 * stay, and strips ampersands from names.
 */
#include "core/document/FieldText.h"

#include <algorithm>

namespace FieldText {

std::string trimTrailingBlanks(const std::string &text)
{
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string trimBlanks(const std::string &text)
{
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    // A non-blank exists by now, so the backward search succeeds: "  ab " has begin 2 and last 3,
    // giving length 2.
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

std::string removeAmpersands(const std::string &text)
{
    std::string result = text;
    result.erase(std::remove(result.begin(), result.end(), '&'), result.end());
    return result;
}

bool isBlank(const std::string &text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace FieldText
