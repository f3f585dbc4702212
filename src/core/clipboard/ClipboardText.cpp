/*
 * Text editing steps behind copy, cut, paste and select all, written as functions that return new
 * text and leave their input alone. Positions from outside are clamped into the text, so an
 * out-of-range selection cannot reach past its end.
 */
#include "core/clipboard/ClipboardText.h"

#include "core/document/FieldText.h"

#include <algorithm>

namespace ClipboardText {

namespace {

constexpr std::size_t longestKeptRest = 80;
constexpr std::size_t carriageReturnReach = 81;
constexpr std::size_t lineLength = 75;
constexpr int tabWidth = 8;

std::size_t clampedPosition(std::string_view text, int position)
{
    return static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(text.size())));
}

} // namespace

// Each round takes one line off the front of rest: up to a carriage return if one is near,
// otherwise up to the last blank within 75 characters, otherwise at the break length. A rest of 80
// characters or fewer is copied unchanged, line breaks included.
std::string wrapForClipboard(std::string_view text, int breakLength)
{
    // A break length of 0 would cut empty lines forever.
    const auto unbrokenCut = static_cast<std::size_t>(std::clamp(breakLength, 1, int(lineLength)));
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    std::string_view rest = text;
    while (!rest.empty()) {
        if (rest.size() <= longestKeptRest) {
            out += rest;
            return out;
        }
        const std::size_t carriageReturn = rest.substr(0, carriageReturnReach).find('\r');
        if (carriageReturn != std::string_view::npos) {
            out += rest.substr(0, carriageReturn);
            out += "\r\n";
            // Behind the line feed, whatever the character after the carriage return is.
            rest.remove_prefix(std::min(carriageReturn + 2, rest.size()));
            continue;
        }
        const std::size_t lastBlank = rest.substr(0, lineLength).rfind(' ');
        // The blank goes with the line it ends and is trimmed off below: a last blank at index 70
        // cuts 71 characters and leaves at most 70.
        const std::size_t cut = lastBlank != std::string_view::npos ? lastBlank + 1 : unbrokenCut;
        std::string_view line = rest.substr(0, cut);
        rest.remove_prefix(line.size());
        line = line.substr(0, line.find_last_not_of(' ') + 1);
        out += line;
        // The rest is longer than any cut line, so another line always follows.
        out += "\r\n";
    }
    return out;
}

std::string forClipboard(const std::string &selectedText, int breakLength)
{
    return wrapForClipboard(FieldText::trimBlanks(selectedText), breakLength);
}

int selectAllLength(std::string_view text)
{
    // With nothing but blanks the search gives npos, and adding 1 wraps it to 0.
    return static_cast<int>(text.find_last_not_of(' ') + 1);
}

std::string removeSelection(std::string_view text, int start, int length)
{
    const std::size_t begin = clampedPosition(text, start);
    // A negative length removes nothing, and one past the end stops there: start 4 and length 10
    // in "abcdef" leave "abcd".
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(length, 0)), text.size() - begin);
    std::string result(text.substr(0, begin));
    result += text.substr(begin + count);
    return result;
}

std::optional<std::string> paste(std::string_view text, int selectionStart, std::string_view clipboardText,
                                 int maxLength)
{
    // Tabs are widened before the room is measured, so each one counts as 8 characters.
    std::string inserted;
    for (const char c : clipboardText) {
        if (c == '\t')
            inserted.append(tabWidth, ' ');
        else
            inserted += c;
    }
    if (FieldText::isBlank(inserted))
        return std::nullopt;

    // Text already at or over the limit leaves no room, and the result is then the text unchanged
    // rather than nullopt.
    const auto room = static_cast<std::size_t>(std::max(maxLength - static_cast<int>(text.size()), 0));
    if (inserted.size() > room) {
        std::size_t fits = room;
        // Keeps a line break from being split: with room for 3, "ab\r\nc" is cut to "ab". Reading
        // inserted[fits] is within bounds because inserted is longer than the room.
        if (fits > 0 && inserted[fits - 1] == '\r' && inserted[fits] == '\n')
            --fits;
        inserted.resize(fits);
    }
    const std::size_t at = clampedPosition(text, selectionStart);
    std::string result(text.substr(0, at));
    result += inserted;
    result += text.substr(at);
    return result;
}

} // namespace ClipboardText
