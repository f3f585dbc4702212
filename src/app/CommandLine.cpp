/*
 * Turns the program's arguments into one CommandLine in a single pass from left to right, then
 * checks that the options found fit together. The combination checks wait until after the loop
 * because options and file may come in either order. Any refusal ends the parse at once.
 */
#include "app/CommandLine.h"

#include <cstdlib>

namespace {

CommandLine refused(const std::string &why)
{
    // Starts from a fresh value, so nothing parsed before the error reaches the caller.
    CommandLine line;
    line.mode = CommandLine::Mode::Invalid;
    line.error = why;
    return line;
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string> &arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--print-to") {
            if (!hasValue)
                return refused("--print-to needs an output file");
            line.mode = Mode::PrintTo;
            line.output = arguments[++i];
        } else if (argument == "--story") {
            line.mode = Mode::Story;
        } else if (argument == "--article") {
            line.article = true;
        } else if (argument == "--seed") {
            char *end = nullptr;
            const unsigned long value = hasValue ? std::strtoul(arguments[i + 1].c_str(), &end, 10) : 0;
            // "12x" leaves end at the x and an empty argument leaves it at the start, so both are
            // refused. hasValue is tested first because arguments[i + 1] exists only then.
            if (!hasValue || end == arguments[i + 1].c_str() || *end != '\0')
                return refused("--seed needs a whole number");
            line.seed = static_cast<unsigned>(value);
            ++i;
        } else if (argument.size() > 2 && argument.compare(0, 2, "--") == 0) {
            return refused("unknown option " + argument);
        } else if (line.file.empty()) {
            line.file = argument;
        } else {
            return refused("only one project file can be given");
        }
    }
    if (line.mode != Mode::Window && line.file.empty())
        return refused("a project file is needed");
    // line.seed tests whether a seed was given, not its value, so --seed 0 counts too.
    if ((line.article && line.mode != Mode::PrintTo) || (line.seed && line.mode != Mode::Story))
        return refused(line.article ? "--article goes with --print-to" : "--seed goes with --story");
    return line;
}
