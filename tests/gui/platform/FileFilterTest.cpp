#include "gui/platform/FileFilter.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FilterCase
{
    const char *name;
    const char *filter;
    const char *qtFilter;
};

// Shows a failing case by its filter.
void PrintTo(const FilterCase &filterCase, std::ostream *os)
{
    *os << '"' << filterCase.filter << '"';
}

class FileFilterTest : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(FileFilterTest, ConvertsToQtFilter)
{
    EXPECT_EQ(FileFilter::toQtFilter(QString::fromLatin1(GetParam().filter)),
              QString::fromLatin1(GetParam().qtFilter));
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FileFilterTest,
    ::testing::Values(
        FilterCase{"LowerCasePattern", "KOV|*.kov",
                   "KOV (*.kov) (*.kov *.koV *.kOv *.kOV *.Kov *.KoV *.KOv *.KOV)"},
        // The same spellings whichever case the pattern was written in; it is shown as written.
        FilterCase{"UpperCasePattern", "KOV|*.KOV",
                   "KOV (*.KOV) (*.kov *.koV *.kOv *.kOV *.Kov *.KoV *.KOv *.KOV)"},
        // Digits and punctuation have one spelling only.
        FilterCase{"Digit", "Backup|*.k1", "Backup (*.k1) (*.k1 *.K1)"},
        FilterCase{"AllFiles", "All files|*.*", "All files (*.*) (*.*)"},
        FilterCase{"TwoPatterns", "Text|*.tx;*.d", "Text (*.tx;*.d) (*.tx *.tX *.Tx *.TX *.d *.D)"},
        FilterCase{"TwoFilters", "KOV|*.k|All files|*.*", "KOV (*.k) (*.k *.K);;All files (*.*) (*.*)"},
        FilterCase{"DanglingName", "All files|*.*|Dangling", "All files (*.*) (*.*)"},
        FilterCase{"Empty", "", ""}),
    CaseName());

} // namespace
