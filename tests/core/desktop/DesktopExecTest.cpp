/*
 * Checks the two escaping steps that turn an installed program path into the command of a desktop
 * entry. DesktopExec::program gives a bare name or a quoted path, and DesktopExec::keyFileValue
 * escapes that result once more for storage in the entry. The table rows go through both steps in
 * this order.
 */
#include "core/desktop/DesktopExec.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct ExecCase
{
    std::string name;
    std::string installedPath;
    std::string commandLine;  // what DesktopExec::program gives
    std::string keyFileValue; // and what the desktop entry holds of it
};

void PrintTo(const ExecCase &c, std::ostream *out)
{
    *out << c.name;
}

class DesktopExecTest : public ::testing::TestWithParam<ExecCase>
{
};

TEST_P(DesktopExecTest, NamesTheProgramSoTheDesktopStartsExactlyIt)
{
    const ExecCase &c = GetParam();
    EXPECT_EQ(DesktopExec::program(c.installedPath), c.commandLine);
    // The second step gets the real output of the first, not the table's text, so the row checks
    // the two working together.
    EXPECT_EQ(DesktopExec::keyFileValue(DesktopExec::program(c.installedPath)), c.keyFileValue);
}

// A program directly in /usr/bin or /usr/local/bin shrinks to its name, even if the prefix has a
// doubled slash or a dot; the other paths are quoted whole. For a\b the command line doubles the
// backslash and the entry doubles both again, which makes four. A percent sign is doubled once, by
// the first step.
const std::vector<ExecCase> execCases = {
    {"SystemPrograms", "/usr/bin/tallowby", "tallowby", "tallowby"},
    {"LocalPrograms", "/usr/local/bin/tallowby", "tallowby", "tallowby"},
    {"PrefixWrittenWithASlashMore", "/usr/local//bin/tallowby", "tallowby", "tallowby"},
    {"PrefixWrittenWithADot", "/usr/./bin/tallowby", "tallowby", "tallowby"},
    {"HomePrefix", "/home/ann/.local/bin/tallowby", R"("/home/ann/.local/bin/tallowby")",
     R"("/home/ann/.local/bin/tallowby")"},
    {"SubfolderOfASystemFolder", "/usr/bin/extra/tallowby", R"("/usr/bin/extra/tallowby")",
     R"("/usr/bin/extra/tallowby")"},
    {"Blank", "/home/Ann Lee/.local/bin/tallowby", R"("/home/Ann Lee/.local/bin/tallowby")",
     R"("/home/Ann Lee/.local/bin/tallowby")"},
    {"Percent", "/home/100%/bin/tallowby", R"("/home/100%%/bin/tallowby")", R"("/home/100%%/bin/tallowby")"},
    {"DoubleQuote", R"(/home/a"b/bin/tallowby)", R"("/home/a\"b/bin/tallowby")",
     R"("/home/a\\"b/bin/tallowby")"},
    {"Backquote", "/home/a`b/bin/tallowby", R"("/home/a\`b/bin/tallowby")", R"("/home/a\\`b/bin/tallowby")"},
    {"Dollar", "/home/$HOME/bin/tallowby", R"("/home/\$HOME/bin/tallowby")",
     R"("/home/\\$HOME/bin/tallowby")"},
    {"Backslash", R"(/home/a\b/bin/tallowby)", R"("/home/a\\b/bin/tallowby")",
     R"("/home/a\\\\b/bin/tallowby")"},
    {"SingleQuoteAndSemicolon", "/home/o'neil;x/bin/tallowby", R"("/home/o'neil;x/bin/tallowby")",
     R"("/home/o'neil;x/bin/tallowby")"},
};

INSTANTIATE_TEST_SUITE_P(Paths, DesktopExecTest, ::testing::ValuesIn(execCases),
                         [](const auto &test) { return test.param.name; });

} // namespace
