/*
 * Checks which output names stand for an already open descriptor and which are left to be ordinary
 * file names. OutputDescriptor::named is run over a table of texts, each paired with its number or
 * with no value.
 */
#include "core/export/OutputDescriptor.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct NameCase
{
    const char *name;
    const char *text;
    std::optional<int> descriptor;
};

class OutputDescriptorTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(OutputDescriptorTest, NamesOfDescriptors)
{
    // The text is added to the failure message, so the offending spelling is visible.
    EXPECT_EQ(OutputDescriptor::named(GetParam().text), GetParam().descriptor) << GetParam().text;
}

// After the fd/ prefix just digits count: a sign, a blank or a trailing letter gives no value,
// although common number parsers would accept some of these. 1234567890 would fit a 32-bit int and
// is still refused, so the limit lies lower. /proc/1 names a given process rather than self, and a
// path without its leading slash is a plain file.
INSTANTIATE_TEST_SUITE_P(Names, OutputDescriptorTest,
                         ::testing::ValuesIn(std::vector<NameCase>{
                             {"Dash", "-", 1},
                             {"DevStdout", "/dev/stdout", 1},
                             {"DevStderr", "/dev/stderr", 2},
                             {"DevFd1", "/dev/fd/1", 1},
                             {"DevFd7", "/dev/fd/7", 7},
                             {"ProcSelfFd0", "/proc/self/fd/0", 0},
                             {"ProcSelfFd12", "/proc/self/fd/12", 12},
                             {"DevFdWithoutNumber", "/dev/fd/", std::nullopt},
                             {"DevFdTrailingLetter", "/dev/fd/1x", std::nullopt},
                             {"DevFdNegative", "/dev/fd/-1", std::nullopt},
                             {"DevFdPlusSign", "/dev/fd/+1", std::nullopt},
                             {"DevFdLeadingBlank", "/dev/fd/ 1", std::nullopt},
                             {"DevFdTooLarge", "/dev/fd/1234567890", std::nullopt},
                             {"OtherProcess", "/proc/1/fd/1", std::nullopt},
                             {"RelativeDevStdout", "dev/stdout", std::nullopt},
                             {"TwoDashes", "--", std::nullopt},
                             {"DevNull", "/dev/null", std::nullopt},
                             {"PlainFile", "notebook.txt", std::nullopt},
                             {"Empty", "", std::nullopt},
                         }),
                         CaseName());

} // namespace
