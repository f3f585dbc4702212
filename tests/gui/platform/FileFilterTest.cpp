#include "gui/platform/FileFilter.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FilterCase
{
    const char *filter;
    const char *qtFilter;
};

// Names each case by its filter in the test list.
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
        FilterCase{"KOV|*.kov", "KOV (*.kov) (*.kov *.koV *.kOv *.kOV *.Kov *.KoV *.KOv *.KOV)"},
        // The same spellings whichever case the pattern was written in; it is shown as written.
        FilterCase{"KOV|*.KOV", "KOV (*.KOV) (*.kov *.koV *.kOv *.kOV *.Kov *.KoV *.KOv *.KOV)"},
        // Digits and punctuation have one spelling only.
        FilterCase{"Backup|*.k1", "Backup (*.k1) (*.k1 *.K1)"},
        FilterCase{"All files|*.*", "All files (*.*) (*.*)"},
        FilterCase{"Text|*.tx;*.d", "Text (*.tx;*.d) (*.tx *.tX *.Tx *.TX *.d *.D)"},
        FilterCase{"KOV|*.k|All files|*.*", "KOV (*.k) (*.k *.K);;All files (*.*) (*.*)"},
        FilterCase{"All files|*.*|Dangling", "All files (*.*) (*.*)"}, FilterCase{"", ""}));

} // namespace
