// SPDX-License-Identifier: GPL-3.0-or-later
// The chi-square tests pool the thin tails of a law into classes large
// enough for the test to hold; the pooling keeps every count.
#include "distributions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace kubalia::stats;

namespace {

TEST(PoolClasses, MergesThinTailsAndKeepsTotals)
{
    const std::int64_t observed[] = {1, 0, 3, 10, 20, 9, 2, 1};
    const double expected[] = {0.5, 1.5, 4, 11, 19, 8, 3, 1};
    const Pooled pooled = poolClasses(observed, expected, 5);
    const std::vector<std::int64_t> wantObserved{4, 10, 20, 12};
    const std::vector<double> wantExpected{6, 11, 19, 12};
    EXPECT_EQ(pooled.observed, wantObserved);
    EXPECT_EQ(pooled.expected, wantExpected);
}

} // namespace
