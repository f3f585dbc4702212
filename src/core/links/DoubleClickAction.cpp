#include "core/links/DoubleClickAction.h"

#include "core/document/FieldText.h"
#include "core/search/EightBitCase.h"

#include <algorithm>

namespace {

using Kind = DoubleClickAction::Kind;

bool isLetter(char c)
{
    return c >= 'a' && c <= 'z';
}
bool isBlank(char c)
{
    return c == ' ';
}

// The C0 controls, DEL, and the five bytes the 8-bit set leaves undefined, which are shown as
// C1 controls. No program can be given a NUL, and none of them would show in the question.
bool isControlCharacter(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 ||
           code == 0x9D;
}

// Split at runs of blanks and nothing else: no shell, no quoting, so no character of the text
// can start anything but the one program.
std::vector<std::string> splitCommandLine(const std::string &commandLine)
{
    std::vector<std::string> parts;
    auto begin = commandLine.begin();
    while (true) {
        begin = std::find_if_not(begin, commandLine.end(), isBlank);
        if (begin == commandLine.end())
            return parts;
        const auto end = std::find_if(begin, commandLine.end(), isBlank);
        parts.emplace_back(begin, end);
        begin = end;
    }
}

DoubleClickAction runLink(const std::string &payload)
{
    std::string commandLine = payload;
    std::replace(commandLine.begin(), commandLine.end(), '(', ' ');
    std::replace(commandLine.begin(), commandLine.end(), ')', ' ');

    DoubleClickAction action;
    const std::vector<std::string> parts = splitCommandLine(commandLine);
    if (parts.empty()) {
        action.kind = Kind::EmptyRunLink;
        return action;
    }
    action.kind = Kind::RunLink;
    action.program = parts.front();
    action.arguments.assign(parts.begin() + 1, parts.end());
    // The user confirms exactly what starts: the same words, in the case they are written in.
    action.question = "Run this Program: " + action.program;
    for (const std::string &argument : action.arguments)
        action.question += " " + argument;
    return action;
}

DoubleClickAction fileLink(const std::string &payload)
{
    DoubleClickAction action;
    action.kind = Kind::FileLink;
    action.path = payload;
    action.question = "Switch to file: " + EightBitCase::upper(payload) + "?";
    return action;
}

DoubleClickAction wordSearch(const std::string &cleaned, DoubleClickAction::Window window)
{
    DoubleClickAction action;
    const auto first = std::find_if(cleaned.begin(), cleaned.end(), isLetter);
    if (first == cleaned.end()) {
        action.kind = Kind::NoWord;
        return action;
    }
    const auto last = std::find_if(cleaned.rbegin(), cleaned.rend(), isLetter).base();
    action.kind = Kind::WordSearch;
    action.word.assign(first, last);

    const bool editor = window == DoubleClickAction::Window::ItemListEditor;
    const bool shortText = cleaned.size() < 6;
    action.question = std::string(editor ? "search text for: " : "search text for ") + "\"" + action.word +
                      "\"" + (shortText && !editor ? "?   (then use Findnext)" : "?   (Then use Findnext)");
    return action;
}

bool startsWith(const std::string &text, const char *prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

DoubleClickAction classifyDoubleClick(const std::string &selectedText, DoubleClickAction::Window window)
{
    const std::string trimmed = FieldText::trimBlanks(selectedText);
    const std::string cleaned = EightBitCase::lower(trimmed);
    // The order of these tests decides: "run:" alone is a word, as is anything under six
    // characters that is not a run link, "link:" among them, and a command that no program could
    // be started with.
    if (cleaned.empty())
        return DoubleClickAction();
    if (cleaned.size() > 4 && startsWith(cleaned, "run:") &&
        std::none_of(cleaned.begin() + 4, cleaned.end(), isControlCharacter))
        return runLink(trimmed.substr(4));
    if (cleaned.size() >= 6 && startsWith(cleaned, "link:"))
        return fileLink(trimmed.substr(5));
    return wordSearch(cleaned, window);
}
