/*
 * Sends program paths through DesktopExec and back through GLib's own readers, to check that the
 * Exec text still names the same program once GLib has taken it apart. Each path is quoted by
 * program(), escaped by keyFileValue(), read from a key file, expanded by a bookmark list and
 * split by GLib's shell parser. Each stage works on the text the one before it gave.
 */
#include "core/desktop/DesktopExec.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ProgramCase
{
    std::string name;
    std::string path;
    std::string started; // the program GLib starts: the path itself, or a name on the PATH
};

void PrintTo(const ProgramCase &c, std::ostream *out)
{
    *out << c.name;
}

class DesktopExecReadByGLibTest : public ::testing::TestWithParam<ProgramCase>
{
};

using GText = std::unique_ptr<gchar, decltype(&g_free)>;

// As a GLib desktop starts a program from an entry or from the list of recently used files: the key
// file's escapes read, the file codes replaced, then the quoting undone.
TEST_P(DesktopExecReadByGLibTest, StartsThatProgramWithTheProject)
{
    const std::string path = GetParam().path;
    const std::string entry =
        "[Desktop Entry]\nExec=" + DesktopExec::keyFileValue(DesktopExec::program(path)) + "\n";
    const std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> keyFile(g_key_file_new(), g_key_file_free);
    ASSERT_TRUE(
        g_key_file_load_from_data(keyFile.get(), entry.c_str(), entry.size(), G_KEY_FILE_NONE, nullptr));
    const GText commandLine(g_key_file_get_string(keyFile.get(), "Desktop Entry", "Exec", nullptr), g_free);
    ASSERT_TRUE(commandLine) << entry;
    // Reading the key must undo just the layer keyFileValue() added. A backslash is special in
    // both layers, so one written by the quoting is escaped again.
    EXPECT_EQ(commandLine.get(), DesktopExec::program(path));

    // GLib's list of recently used files replaces %u and %% as an entry's launcher does.
    const char *uri = "file:///home/ann/plan%20one.kov";
    const std::unique_ptr<GBookmarkFile, decltype(&g_bookmark_file_free)> list(g_bookmark_file_new(),
                                                                               g_bookmark_file_free);
    // The file code is added after the key is read and outside the quoted program, so the URI
    // becomes an argument of its own.
    g_bookmark_file_add_application(list.get(), uri, "Tallowby",
                                    (std::string(commandLine.get()) + " %u").c_str());
    gchar *expanded = nullptr;
    ASSERT_TRUE(g_bookmark_file_get_application_info(list.get(), uri, "Tallowby", &expanded, nullptr, nullptr,
                                                     nullptr));
    const GText started(expanded, g_free);
    gchar **argv = nullptr;
    ASSERT_TRUE(g_shell_parse_argv(started.get(), nullptr, &argv, nullptr)) << started.get();
    // The vector ends in a null pointer, so a null argv[2] means exactly two arguments. Unquoted,
    // the Blank path would split at its blank and push the URI past argv[1].
    const std::unique_ptr<gchar *, decltype(&g_strfreev)> arguments(argv, g_strfreev);
    ASSERT_NE(argv[0], nullptr);
    ASSERT_NE(argv[1], nullptr);
    EXPECT_EQ(argv[0], GetParam().started);
    EXPECT_STREQ(argv[1], uri);
    EXPECT_EQ(argv[2], nullptr);
}

// The signs that are special inside double quotes each have a row, so a failure tells which one
// broke; the last row mixes them with other shell signs.
const std::vector<ProgramCase> programCases = {
    {"System", "/usr/bin/tallowby", "tallowby"},
    {"Blank", "/home/Ann Lee/.local/bin/tallowby", "/home/Ann Lee/.local/bin/tallowby"},
    {"Percent", "/home/100%/bin/tallowby", "/home/100%/bin/tallowby"},
    {"DoubleQuote", "/home/a\"b/bin/tallowby", "/home/a\"b/bin/tallowby"},
    {"Backquote", "/home/a`b/bin/tallowby", "/home/a`b/bin/tallowby"},
    {"Dollar", "/home/$HOME/bin/tallowby", "/home/$HOME/bin/tallowby"},
    {"Backslash", "/home/a\\b/bin/tallowby", "/home/a\\b/bin/tallowby"},
    {"EverySignAtOnce", "/home/a b%c\"d`e$f\\g'h;i&j|k*l?m#n(o)p<q>r~s/bin/tallowby",
     "/home/a b%c\"d`e$f\\g'h;i&j|k*l?m#n(o)p<q>r~s/bin/tallowby"},
};

INSTANTIATE_TEST_SUITE_P(Programs, DesktopExecReadByGLibTest, ::testing::ValuesIn(programCases),
                         [](const auto &test) { return test.param.name; });

} // namespace
