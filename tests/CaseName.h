#pragma once

#include <gtest/gtest.h>

#include <string>

// Names a parameterised case after the name of its table row, so that ctest lists it as
// Suite/Test/Name instead of by its index. The fourth argument of INSTANTIATE_TEST_SUITE_P.
struct CaseName
{
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case> &test) const
    {
        return std::string(test.param.name);
    }
};
