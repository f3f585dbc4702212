/*
 * Tests the clipboard rules by properties that must hold for any input, not by expected results.
 * The fuzzer's bytes are split into a break length, a selection start and length, a maximum
 * length, a text and a clipboard text. Each check calls one ClipboardText function and compares
 * its result with its input, so the checks share no state and can run in any order.
 */
#include "FuzzInput.h"

#include "core/clipboard/ClipboardText.h"
#include "core/document/FieldText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t longestClipboardLine = 80;

// Measures the pieces between CR LF pairs without counting the pair itself. The piece after the
// last break is measured too, and a lone CR or LF counts as a character.
bool linesFit(std::string_view wrapped)
{
    for (std::size_t begin = 0;;) {
        const std::size_t end = wrapped.find("\r\n", begin);
        const std::size_t length = (end == std::string_view::npos ? wrapped.size() : end) - begin;
        if (length > longestClipboardLine)
            return false;
        if (end == std::string_view::npos)
            return true;
        begin = end + 2;
    }
}

// Every line break is CR LF, the form the text boxes hand over.
bool hasOnlyWholeLineBreaks(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each half of a pair is checked against its neighbour, and the ends of the text are
        // tested first to keep the index inside. "\r\n\n" fails at its last character, which has
        // an LF before it.
        const bool carriageReturn = text[i] == '\r';
        const bool lineFeed = text[i] == '\n';
        if ((carriageReturn && (i + 1 == text.size() || text[i + 1] != '\n')) ||
            (lineFeed && (i == 0 || text[i - 1] != '\r')))
            return false;
    }
    return true;
}

// Drops all that wrapping may add, move or remove; the rest must match in order.
std::string withoutBlanksAndBreaks(std::string_view text)
{
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c != ' ' && c != '\r' && c != '\n'; });
    return kept;
}

void checkCopyAndCut(const std::string &selected, int breakLength)
{
    const std::string wrapped = ClipboardText::forClipboard(selected, breakLength);
    fuzzCheck(wrapped.empty() == FieldText::isBlank(selected), "only a blank selection leaves the clipboard");
    fuzzCheck(linesFit(wrapped), "no clipboard line is longer than 80 characters");
    // Texts with a lone CR or LF skip this comparison, but the two checks above still apply to
    // them.
    if (hasOnlyWholeLineBreaks(selected))
        fuzzCheck(withoutBlanksAndBreaks(wrapped) == withoutBlanksAndBreaks(selected),
                  "wrapping moves line breaks and blanks, never other characters");
}

void checkSelectAll(std::string_view text)
{
    const int length = ClipboardText::selectAllLength(text);
    // Checked first because the next check uses length as an index. For "ab" and two blanks the
    // length must be 2, for blanks alone 0.
    fuzzCheck(length >= 0 && static_cast<std::size_t>(length) <= text.size(), "Select All stays in the text");
    fuzzCheck(text.find_first_not_of(' ', static_cast<std::size_t>(length)) == std::string_view::npos &&
                  (length == 0 || text[length - 1] != ' '),
              "Select All leaves exactly the trailing blanks out");
}

void checkCut(std::string_view text, int start, int length)
{
    const std::string rest = ClipboardText::removeSelection(text, start, length);
    // A start outside the text counts as its nearer end: in five characters, -3 becomes 0 and 9
    // becomes 5.
    const auto kept = static_cast<std::size_t>(std::clamp(start, 0, static_cast<int>(text.size())));
    fuzzCheck(rest.size() <= text.size() && rest.size() >= kept, "Cut only takes characters out");
    // What follows the kept part must be the end of the original text. Cutting 2 characters at 2
    // from "abcdef" leaves "abef", and "ef" ends both.
    const std::string_view behind = std::string_view(rest).substr(kept);
    fuzzCheck(text.substr(0, kept) == std::string_view(rest).substr(0, kept) &&
                  text.substr(text.size() - behind.size()) == behind,
              "Cut keeps what lies before and behind the selection");
}

void checkPaste(std::string_view text, int start, std::string_view clipboardText, int maxLength)
{
    const std::optional<std::string> pasted = ClipboardText::paste(text, start, clipboardText, maxLength);
    // The text a paste without a length limit would insert: each tab becomes eight blanks, so a
    // tab and "a" make nine characters.
    std::string expanded;
    for (const char c : clipboardText)
        expanded += c == '\t' ? std::string(8, ' ') : std::string(1, c);
    fuzzCheck(pasted.has_value() != FieldText::isBlank(expanded), "only a blank clipboard pastes nothing");
    if (!pasted)
        return;
    const auto at = static_cast<std::size_t>(std::clamp(start, 0, static_cast<int>(text.size())));
    const std::size_t insertedSize = pasted->size() - text.size();
    // The size is compared first, since a result shorter than the text would make insertedSize
    // wrap round.
    fuzzCheck(pasted->size() >= text.size() && pasted->compare(0, at, text, 0, at) == 0 &&
                  pasted->compare(at + insertedSize, std::string::npos, text, at) == 0,
              "Paste keeps the text around the selection start");
    const std::string_view inserted = std::string_view(*pasted).substr(at, insertedSize);
    fuzzCheck(expanded.compare(0, insertedSize, inserted) == 0,
              "Paste inserts the start of the clipboard text");
    // A text already at or over its limit has room 0; with a limit of 10 and 7 characters there,
    // it is 3.
    const auto room = static_cast<std::size_t>(std::max(maxLength - static_cast<int>(text.size()), 0));
    fuzzCheck(inserted.size() <= room, "Paste keeps the text within its length");
    // A paste that was cut may fall one character short, to keep a CR LF whole: with room 3,
    // "ab\r\n" goes in as "ab".
    fuzzCheck(inserted.size() == expanded.size() || inserted.size() + 1 >= room,
              "Paste takes in as much as fits");
    // The empty and the complete paste are ruled out first, so that back() has a character to read
    // and the index lies within expanded.
    fuzzCheck(inserted.empty() || inserted.size() == expanded.size() || inserted.back() != '\r' ||
                  expanded[inserted.size()] != '\n',
              "a cut paste never splits a line break");
}

} // namespace

// Copy, Cut, Select All and Paste on a hostile text box: the clipboard's lines stay within 80
// characters, no text is lost by wrapping, and no rule reaches outside the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // The order and types of these reads decide which bytes become which value, so changing them
    // gives a saved input another meaning. The signed types also bring in negative lengths and
    // positions.
    const auto breakLength = input.take<std::int8_t>();
    const auto start = input.take<int>();
    const auto length = input.take<int>();
    const auto maxLength = input.take<std::int16_t>();
    const auto text = input.take<std::string>();
    const std::string clipboardText = input.rest();

    checkCopyAndCut(text, breakLength);
    // The two named break lengths are tried on every text, besides the arbitrary one.
    checkCopyAndCut(text, ClipboardText::copyBreakLength);
    checkCopyAndCut(text, ClipboardText::cutBreakLength);
    checkSelectAll(text);
    checkCut(text, start, length);
    checkPaste(text, start, clipboardText, maxLength);
    return 0;
}
