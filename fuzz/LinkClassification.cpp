#include "FuzzInput.h"

#include "core/document/FieldText.h"
#include "core/links/DoubleClickAction.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool hasSeparator(const std::string &part)
{
    return part.find_first_of(" \t\r\n") != std::string::npos;
}

bool hasControlCharacter(const std::string &part)
{
    return std::any_of(part.begin(), part.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 0x20 || code == 0x7F;
    });
}

// The program and its arguments as the starter receives them, one blank between each.
std::string startedCommand(const DoubleClickAction &action)
{
    std::string command = action.program;
    for (const std::string &argument : action.arguments)
        command += " " + argument;
    return command;
}

bool isLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

} // namespace

// A double click's selection, whatever it holds: a run link must name exactly one program whose
// parts hold no blank (nothing is left for a shell to split) and no control character, and ask
// about exactly what it starts; a word search gets a word.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto window = (input.take<std::uint8_t>() & 1) ? DoubleClickAction::Window::ItemListEditor
                                                         : DoubleClickAction::Window::MainWindow;
    const std::string selected = input.rest();
    const DoubleClickAction action = classifyDoubleClick(selected, window);

    using Kind = DoubleClickAction::Kind;
    fuzzCheck((action.kind == Kind::Blank) == FieldText::isBlank(selected), "only blanks find no link");
    switch (action.kind) {
    case Kind::RunLink:
        fuzzCheck(!action.program.empty() && !hasSeparator(action.program), "a run link names one program");
        fuzzCheck(std::none_of(
                      action.arguments.begin(), action.arguments.end(),
                      [](const std::string &argument) { return argument.empty() || hasSeparator(argument); }),
                  "every argument is one blank-free word");
        fuzzCheck(action.question == "Run this Program: " + startedCommand(action),
                  "the question shows what starts");
        fuzzCheck(!hasControlCharacter(startedCommand(action)), "no control character reaches a program");
        break;
    case Kind::FileLink:
        fuzzCheck(!action.path.empty(), "a file link names a path");
        break;
    case Kind::WordSearch:
        fuzzCheck(!action.word.empty() && isLetter(action.word.front()) && isLetter(action.word.back()),
                  "a searched word starts and ends with a letter");
        break;
    case Kind::Blank:
    case Kind::EmptyRunLink:
    case Kind::NoWord:
        break;
    }
    return 0;
}
