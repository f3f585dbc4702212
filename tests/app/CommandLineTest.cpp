/*
 * Checks how an argument list becomes a mode with its file, output, article flag and seed, or is
 * refused with an error text.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Mode = CommandLine::Mode;

TEST(CommandLine, Modes)
{
    // No arguments at all is a valid start: the window, with no file.
    EXPECT_EQ(CommandLine::parse({}).mode, Mode::Window);
    const CommandLine open = CommandLine::parse({"plan.kov"});
    EXPECT_EQ(open.mode, Mode::Window);
    EXPECT_EQ(open.file, "plan.kov");

    // The article flag stands between the output and the project, so "out.pdf" must be taken as
    // the option's value and "plan.kov" as the file.
    const CommandLine print = CommandLine::parse({"--print-to", "out.pdf", "--article", "plan.kov"});
    EXPECT_EQ(print.mode, Mode::PrintTo);
    EXPECT_EQ(print.output, "out.pdf");
    EXPECT_TRUE(print.article);
    EXPECT_EQ(print.file, "plan.kov");

    const CommandLine story = CommandLine::parse({"--story", "plan.kov", "--seed", "42"});
    EXPECT_EQ(story.mode, Mode::Story);
    EXPECT_EQ(story.seed, 42u);
}

TEST(CommandLine, RefusesWhatItCannotDo)
{
    // Refused are missing values, a seed that is no number, a second file, an unknown option, and
    // --article or --seed without the mode they belong to.
    for (const std::vector<std::string> &arguments : std::vector<std::vector<std::string>>{
             {"--print-to"},
             {"--print-to", "out.txt"},
             {"--story"},
             {"--story", "a.kov", "--seed", "x"},
             {"--story", "a.kov", "--seed"},
             {"a.kov", "b.kov"},
             {"--frobnicate", "a.kov"},
             {"--article", "a.kov"},
             {"--seed", "3", "a.kov"},
         }) {
        const CommandLine line = CommandLine::parse(arguments);
        EXPECT_EQ(line.mode, Mode::Invalid) << arguments.front();
        EXPECT_FALSE(line.error.empty());
    }
}

} // namespace
