#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text rules of Select All, Copy, Cut and Paste on a large text box. Positions and lengths
// are 0-based counts in the 8-bit CR LF text, as the file stores it.
namespace ClipboardText {

// An unbroken run longer than a line is cut at these lengths.
inline constexpr int copyBreakLength = 75;
inline constexpr int cutBreakLength = 74;

// Lines of at most 75 characters (a last piece up to 80), broken at the last blank or, in an
// unbroken run, after breakLength characters; kept line breaks stay, CR LF between lines.
std::string wrapForClipboard(std::string_view text, int breakLength);

// What Copy or Cut puts on the clipboard for a selection: trimmed of blanks, then wrapped.
// Empty when the selection holds only blanks, and then the clipboard keeps what it has.
std::string forClipboard(const std::string &selectedText, int breakLength);

// Select All leaves trailing blanks unselected.
int selectAllLength(std::string_view text);

// Cut takes out the selected characters, blanks included.
std::string removeSelection(std::string_view text, int start, int length);

// Paste turns tabs into eight blanks and inserts the clipboard text at the selection start, in
// front of any selection, which stays. Only as much goes in as keeps the text within maxLength
// (never half a line break). No value when the clipboard text is empty or only blanks: then
// Paste does nothing more.
std::optional<std::string> paste(std::string_view text, int selectionStart, std::string_view clipboardText,
                                 int maxLength);

} // namespace ClipboardText
