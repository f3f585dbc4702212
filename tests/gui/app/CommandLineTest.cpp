/*
 * Checks how CommandLine turns a list of arguments into a mode, file names, a seed and an error.
 * parse() here covers text arguments; parseRaw() adds the second step, takeRawNames(), which must
 * follow the parsing because it puts the original bytes back into names already found.
 */
#include "gui/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mode = CommandLine::Mode;

// CommandLine::parse() expects the program's name first, as in argv, so it is put in front here
// and the tests list only what follows it.
CommandLine parse(const QStringList &arguments)
{
    return CommandLine::parse(QStringList{QStringLiteral("tallowby")} + arguments);
}

TEST(CommandLine, Modes)
{
    EXPECT_EQ(parse({}).mode, Mode::Window);
    const CommandLine open = parse({"plan.kov"});
    EXPECT_EQ(open.mode, Mode::Window);
    EXPECT_EQ(open.file, "plan.kov");

    // Options may stand on either side of the file: --article takes no value, so plan.kov after it
    // is the project, and --seed is still read after that.
    const CommandLine print = parse({"--print-to", "out.pdf", "--article", "plan.kov", "--seed", "9"});
    EXPECT_EQ(print.mode, Mode::PrintTo);
    EXPECT_EQ(print.output, "out.pdf");
    EXPECT_TRUE(print.article);
    EXPECT_EQ(print.seed, 9u);
    EXPECT_EQ(print.file, "plan.kov");

    const CommandLine story = parse({"--story", "plan.kov", "--seed", "42"});
    EXPECT_EQ(story.mode, Mode::Story);
    EXPECT_EQ(story.seed, 42u);

    // "-" is standard output for --print-to, and after "--" a name may start with a dash.
    const CommandLine toStandardOutput = parse({"--print-to", "-", "--", "-plan.kov"});
    EXPECT_EQ(toStandardOutput.output, "-");
    EXPECT_EQ(toStandardOutput.file, "-plan.kov");

    EXPECT_EQ(parse({"--help"}).mode, Mode::Help);
    EXPECT_EQ(parse({"-h"}).mode, Mode::Help);
    EXPECT_EQ(parse({"--version"}).mode, Mode::Version);
    EXPECT_NE(parse({"--help"}).usage.find("--print-to <out>"), std::string::npos) << parse({"--help"}).usage;
}

// The GUI application takes these for itself; the program must let them through.
TEST(CommandLine, QtsOwnOptionsPassWithTheirValues)
{
    // An option's value must be skipped along with it: if "offscreen" or "fusion" were taken for a
    // project, there would be more than one file and the mode would be Invalid. --reverse has no
    // value.
    const CommandLine line =
        parse({"-platform", "offscreen", "-style", "fusion", "--reverse", "-display", ":3", "plan.kov"});
    EXPECT_EQ(line.mode, Mode::Window) << line.error;
    EXPECT_EQ(line.file, "plan.kov");
    // What the display's check needs to know before the application object reads them.
    EXPECT_EQ(line.platform, "offscreen");
    EXPECT_EQ(line.display, ":3");
    EXPECT_EQ(parse({"--help"}).usage.find("platform"), std::string::npos);
}

TEST(CommandLine, RefusesWhatItCannotDo)
{
    // The cases are missing values or projects, seeds that are not plain numbers, two modes at
    // once, two files, unknown options, and --article or --seed without an export to apply to.
    for (const QStringList &arguments : std::vector<QStringList>{
             {"--print-to"},
             {"--print-to", "out.txt"},
             {"--story"},
             {"--story", "a.kov", "--seed", "x"},
             {"--story", "a.kov", "--seed", "-1"},
             {"--story", "a.kov", "--seed"},
             {"--story", "--print-to", "out.txt", "a.kov"},
             {"a.kov", "b.kov"},
             {"--frobnicate", "a.kov"},
             {"-x"},
             {"--article", "a.kov"},
             {"--seed", "3", "a.kov"},
         }) {
        const CommandLine line = parse(arguments);
        EXPECT_EQ(line.mode, Mode::Invalid) << arguments.join(' ').toStdString();
        EXPECT_FALSE(line.error.empty());
        EXPECT_FALSE(line.usage.empty());
    }
}

// The line as main() makes it: Qt's text arguments, then the names taken back as given.
CommandLine parseRaw(const std::vector<std::string> &raw)
{
    // Both lists keep the same order and length, program name included, so an argument in one
    // matches the same place in the other.
    QStringList arguments;
    for (const std::string &argument : raw)
        arguments << QString::fromLocal8Bit(argument.c_str());
    CommandLine line = CommandLine::parse(arguments);
    line.takeRawNames(raw);
    return line;
}

// The bytes FF and FE never occur in UTF-8, so decoding them to a QString loses them, and only the
// raw arguments can restore the name. The valid UTF-8 name has to come through unchanged as well.
TEST(CommandLine, NamesThatAreNotUtf8KeepTheirBytes)
{
    EXPECT_EQ(parseRaw({"tallowby", "\xFF\xFE.kov"}).file, "\xFF\xFE.kov");
    const CommandLine print =
        parseRaw({"tallowby", "--print-to", "\xE9t\xE9.txt", "/home/\xC3\xA9t\xC3\xA9.kov"});
    EXPECT_EQ(print.output, "\xE9t\xE9.txt");
    EXPECT_EQ(print.file, "/home/\xC3\xA9t\xC3\xA9.kov");
    // With "=", the option and its value share one argument, so the raw name is only the part
    // after the sign.
    const CommandLine joined = parseRaw({"tallowby", "--print-to=\xFF.txt", "\xFE.kov"});
    EXPECT_EQ(joined.output, "\xFF.txt");
    EXPECT_EQ(joined.file, "\xFE.kov");
}

} // namespace
