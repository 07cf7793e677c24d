// SPDX-License-Identifier: GPL-3.0-or-later
// The fairness tests are only as good as the tail probabilities they compute;
// these pin the helpers to closed forms and to brute-force sums.
#include "distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace kubalia::stats;

namespace {

// Checks the tail probabilities and the pooling against values obtained another way: closed forms
// for chi-square, direct sums of masses for the binomial, and a hand-worked example for the
// pooling. The two tail suites are parameterised tables whose rows carry a name used as the test's
// suffix. They compare by ratio to 1, so the tolerance is relative and still means something for
// tiny tails.
struct ChiSquareCase {
    const char* name;
    double x;
    int degrees;
    double survival;
};

// The rows reach both branches of chiSquareSurvival, which switches at x/2 = df/2 + 1: df 2 with x
// = 1 gives 0.5 < 2 and takes the series, while x = 80 gives 40 and takes the continued fraction.
class ChiSquareSurvival : public testing::TestWithParam<ChiSquareCase> {};

TEST_P(ChiSquareSurvival, MatchesClosedForm)
{
    const ChiSquareCase& c = GetParam();
    // exp(-40) is about 4e-18, so an absolute tolerance of 1e-9 would accept even a result of
    // zero.
    EXPECT_NEAR(chiSquareSurvival(c.x, c.degrees) / c.survival, 1.0, 1e-9);
}

// Closed forms: df 1: erfc(sqrt(x/2)); df 2: exp(-x/2); df 4: exp(-x/2)(1 + x/2);
// df 6: exp(-x/2)(1 + x/2 + x^2/8).
INSTANTIATE_TEST_SUITE_P(
    Statistics, ChiSquareSurvival,
    testing::Values(ChiSquareCase{"df1_centre", 0.5, 1, std::erfc(0.5)},
                    ChiSquareCase{"df1_far_tail", 60, 1, std::erfc(std::sqrt(30.0))},
                    ChiSquareCase{"df2_small", 1, 2, std::exp(-0.5)},
                    ChiSquareCase{"df2_far_tail", 80, 2, std::exp(-40.0)},
                    ChiSquareCase{"df4_near_mean", 4, 4, std::exp(-2.0) * 3},
                    ChiSquareCase{"df6_tail", 50, 6, std::exp(-25.0) * (1 + 25 + 312.5)}),
    [](const auto& info) { return std::string(info.param.name); });

// Brute force: the two tails summed mass by mass.
double bruteTwoSided(int n, double p, int k)
{
    const auto masses = binomialMasses(n, p);
    // The mass at k belongs to both tails, so this range ends after k and the next one starts at
    // k.
    const double below = std::accumulate(masses.begin(), masses.begin() + k + 1, 0.0);
    const double above = std::accumulate(masses.begin() + k, masses.end(), 0.0);
    return std::min(1.0, 2 * std::min(below, above));
}

struct BinomialCase {
    const char* name;
    int n;
    double p;
    int k;
};

class BinomialTwoSided : public testing::TestWithParam<BinomialCase> {};

TEST_P(BinomialTwoSided, MatchesBruteForce)
{
    const BinomialCase& c = GetParam();
    const double expected = bruteTwoSided(c.n, c.p, c.k);
    // The ratio needs a nonzero expected value; even the smallest here, 2 * (1/6)^100, is well
    // within a double's range.
    EXPECT_NEAR(binomialTwoSided(c.n, c.p, c.k) / expected, 1.0, 1e-6) << expected;
}

// k = 0 and k = n leave the summing loop without a step. With n = 1000000 and p = 5/6 the mean is
// 833333 and the standard deviation about 373, so 835570 lies 6 deviations above.
INSTANTIATE_TEST_SUITE_P(
    Statistics, BinomialTwoSided,
    testing::Values(BinomialCase{"none_of_100", 100, 1.0 / 6, 0}, BinomialCase{"few_of_100", 100, 1.0 / 6, 5},
                    BinomialCase{"mean_of_100", 100, 1.0 / 6, 17}, BinomialCase{"many_of_100", 100, 1.0 / 6, 40},
                    BinomialCase{"all_of_100", 100, 1.0 / 6, 100},
                    BinomialCase{"million_below", 1000000, 5.0 / 6, 831000},
                    BinomialCase{"million_above_6sd", 1000000, 5.0 / 6, 835570},
                    BinomialCase{"million_rare", 1000000, 1e-5, 25}),
    [](const auto& info) { return std::string(info.param.name); });

// The first three expected counts reach 0.5 + 1.5 + 4 = 6 and close a class. The last two give
// only 3 + 1 = 4, below 5, so they join the 8 before them to make 12.
TEST(PoolClasses, MergesThinTailsAndKeepsTotals)
{
    const std::int64_t observed[] = {1, 0, 3, 10, 20, 9, 2, 1};
    const double expected[] = {0.5, 1.5, 4, 11, 19, 8, 3, 1};
    const Pooled pooled = poolClasses(observed, expected, 5);
    const std::vector<std::int64_t> wantObserved{4, 10, 20, 12};
    const std::vector<double> wantExpected{6, 11, 19, 12};
    EXPECT_EQ(pooled.observed, wantObserved);
    // Exact comparison works because these halves and whole numbers add without rounding.
    EXPECT_EQ(pooled.expected, wantExpected);
}

} // namespace
