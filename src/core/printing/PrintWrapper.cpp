#include "core/printing/PrintWrapper.h"

#include "core/document/FieldText.h"

#include <algorithm>
#include <string_view>

namespace PrintWrapper {

namespace {

constexpr std::size_t longestIndentedLine = 76; // with its CR LF
constexpr std::size_t indentedWidth = 74;
constexpr std::size_t flushWidth = 80;
constexpr std::size_t blankBreakReach = 80; // in both layouts
constexpr int tabWidth = 8;
const std::string indent = "   ";

// A form feed never starts a page of its own, and tabs have no stops on the printer.
std::string expandTabsAndFormFeeds(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\t')
            out.append(tabWidth, ' ');
        else
            out += c == '\f' ? ' ' : c;
    }
    return out;
}

std::string trimTrailingBlanksAndBreaks(const std::string &text)
{
    const auto end = text.find_last_not_of(" \r\n");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Only lines that end in a line feed count; the last line can be as long as it likes.
bool hasLongLine(std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t feed = text.find('\n'); feed != std::string_view::npos; feed = text.find('\n', start)) {
        if (feed + 1 - start > longestIndentedLine)
            return true;
        start = feed + 1;
    }
    return false;
}

} // namespace

std::optional<std::vector<std::string>> lines(const std::string &text)
{
    if (FieldText::isBlank(text.substr(0, printedLength)))
        return std::nullopt;
    const std::string block = trimTrailingBlanksAndBreaks(
        expandTabsAndFormFeeds(FieldText::trimTrailingBlanks(text.substr(0, printedLength))));

    const bool indented = !hasLongLine(block);
    const std::size_t width = indented ? indentedWidth : flushWidth;
    // A rest a little wider than the layout is still printed whole rather than cut short.
    const std::size_t wholeRest = indented ? blankBreakReach : blankBreakReach + 1;
    const std::string lineIndent = indented ? indent : std::string();

    std::vector<std::string> out;
    std::string_view rest = block;
    while (!rest.empty()) {
        std::size_t cut;
        std::size_t skip;
        const std::size_t carriageReturn = rest.find('\r');
        // A rest short enough to print whole still keeps its line breaks: each line is printed,
        // indented and counted on its own, so no page runs longer than the count says.
        if (carriageReturn != std::string_view::npos &&
            (carriageReturn < width + 2 || rest.size() <= wholeRest)) {
            cut = carriageReturn;
            // The carriage return and its line feed; a damaged file may hold one without the other.
            skip = carriageReturn + 1 < rest.size() && rest[carriageReturn + 1] == '\n' ? 2 : 1;
        } else if (rest.size() <= wholeRest) {
            cut = rest.size();
            skip = 0;
        } else {
            const std::size_t blank = rest.substr(0, blankBreakReach).rfind(' ');
            cut = blank == std::string_view::npos ? blankBreakReach : blank + 1;
            skip = 0;
        }
        out.push_back(lineIndent + FieldText::trimTrailingBlanks(std::string(rest.substr(0, cut))));
        rest.remove_prefix(std::min(cut + skip, rest.size()));
    }
    return out;
}

} // namespace PrintWrapper
