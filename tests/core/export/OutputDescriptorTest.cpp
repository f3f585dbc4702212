/*
 * Checks which output names stand for an already open descriptor and which are ordinary file
 * names. The match is strict: a known prefix must be followed by digits and nothing else, so a
 * sign, a blank or a trailing letter leaves the name without a descriptor.
 */
#include "core/export/OutputDescriptor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct NameCase
{
    const char *name;
    std::optional<int> descriptor;
};

class OutputDescriptorTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(OutputDescriptorTest, NamesOfDescriptors)
{
    EXPECT_EQ(OutputDescriptor::named(GetParam().name), GetParam().descriptor) << GetParam().name;
}

// Ten digits are refused even though 1234567890 would fit a 32-bit int. /proc/1 is refused because
// it names a fixed process, not the running one. The rows keep GoogleTest's numbered names, as
// slashes are not allowed there.
INSTANTIATE_TEST_SUITE_P(Names, OutputDescriptorTest,
                         ::testing::ValuesIn(std::vector<NameCase>{
                             {"-", 1},
                             {"/dev/stdout", 1},
                             {"/dev/stderr", 2},
                             {"/dev/fd/1", 1},
                             {"/dev/fd/7", 7},
                             {"/proc/self/fd/0", 0},
                             {"/proc/self/fd/12", 12},
                             {"/dev/fd/", std::nullopt},
                             {"/dev/fd/1x", std::nullopt},
                             {"/dev/fd/-1", std::nullopt},
                             {"/dev/fd/+1", std::nullopt},
                             {"/dev/fd/ 1", std::nullopt},
                             {"/dev/fd/1234567890", std::nullopt},
                             {"/proc/1/fd/1", std::nullopt},
                             {"dev/stdout", std::nullopt},
                             {"--", std::nullopt},
                             {"/dev/null", std::nullopt},
                             {"notebook.txt", std::nullopt},
                             {"", std::nullopt},
                         }));

} // namespace
