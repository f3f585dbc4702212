/*
 * Changes the case of whole strings byte by byte through toLower and toUpper, so the length and
 * the character positions stay as they were.
 */
#include "core/search/EightBitCase.h"

#include <algorithm>

namespace EightBitCase {

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), toLower);
    return result;
}

std::string upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), toUpper);
    return result;
}

} // namespace EightBitCase
