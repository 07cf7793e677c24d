// SPDX-License-Identifier: GPL-3.0-or-later
// The throws of the sixes chart are real draws: the tally follows the
// binomial law B(100, 1/6), and throws re-seeded within one clock reading are
// neither repeated nor correlated. The generator is seeded and its clock
// fixed, so each run is the same; every check below would fail a correct
// generator by chance at most once in a million seeds.
#include "chi_square.h"
#include "sixes_chart.h"
#include "sixes_chart_layout.h"

#include <boost/math/distributions/binomial.hpp>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

using namespace kubalia;

namespace {

constexpr int kThrows = 20'000;
constexpr double kFalseFailureRate = 1e-6;

// P(k sixes among a hundred dice), B(100, 1/6).
double binomialProbability(int k)
{
    return boost::math::pdf(boost::math::binomial_distribution<double>(100, 1.0 / 6.0), k);
}

struct Run {
    Module1 shared;
    Random rng{0x5eed};
    SixesChartMemory memory;
    SixesChart chart{shared, rng, memory};
    std::vector<std::string> faces; // each throw's hundred faces
    std::vector<int> sixes;

    Run()
    {
        // One clock reading for the whole run: every throw re-seeds with it.
        rng.setClock([] { return std::uint64_t{1'700'000'000'123'456'789}; });
        chart.open(sixesAnchors());
        faces.reserve(kThrows);
        for (int t = 0; t < kThrows; ++t) {
            chart.throwDice();
            std::string throwFaces(SixesChart::kDice, '0');
            for (int die = 1; die <= SixesChart::kDice; ++die)
                throwFaces[static_cast<std::size_t>(die - 1)] = static_cast<char>('0' + chart.face(die));
            faces.push_back(std::move(throwFaces));
            sixes.push_back(chart.shared().Nb6);
        }
    }
};

const Run& run()
{
    static const Run r;
    return r;
}

} // namespace

TEST(SixesRandomness, TallyFollowsTheBinomialLaw)
{
    const SixesChart& chart = run().chart;
    ASSERT_EQ(chart.shared().NbLancer, kThrows);

    // Classes 0 to 38, and 39 for 39 sixes or more; neighbouring classes are
    // merged until each bin expects at least 10 throws.
    std::array<double, 40> expected{};
    double below39 = 0;
    for (int k = 0; k < 39; ++k) {
        expected[static_cast<std::size_t>(k)] = kThrows * binomialProbability(k);
        below39 += binomialProbability(k);
    }
    expected[39] = kThrows * (1 - below39);

    std::vector<double> binExpected;
    std::vector<double> binObserved;
    double e = 0, o = 0;
    for (int k = 0; k <= 39; ++k) {
        e += expected[static_cast<std::size_t>(k)];
        o += chart.tally(k);
        if (e >= 10) {
            binExpected.push_back(e);
            binObserved.push_back(o);
            e = o = 0;
        }
    }
    binExpected.back() += e;
    binObserved.back() += o;

    double chiSquare = 0;
    for (std::size_t i = 0; i < binExpected.size(); ++i)
        chiSquare += std::pow(binObserved[i] - binExpected[i], 2) / binExpected[i];
    const int df = static_cast<int>(binExpected.size()) - 1;
    const double p = stats::chiSquareSurvival(chiSquare, df);
    RecordProperty("chi_square", std::to_string(chiSquare));
    RecordProperty("degrees_of_freedom", df);
    EXPECT_GT(p, kFalseFailureRate) << "chi-square " << chiSquare << " with " << df << " degrees of freedom";
    EXPECT_GE(df, 15);
}

TEST(SixesRandomness, ThrowsWithinOneClockReadingAreNeverRepeated)
{
    const auto& faces = run().faces;
    const std::unordered_set<std::string> distinct(faces.begin(), faces.end());
    EXPECT_EQ(distinct.size(), faces.size());
}

TEST(SixesRandomness, ConsecutiveThrowsAreIndependent)
{
    // Each die's face against its face at the next throw: a 6 x 6 table that
    // an independent, fair draw fills evenly.
    const auto& faces = run().faces;
    std::array<std::array<double, 6>, 6> pairs{};
    for (std::size_t t = 0; t + 1 < faces.size(); ++t)
        for (std::size_t die = 0; die < SixesChart::kDice; ++die)
            pairs[static_cast<std::size_t>(faces[t][die] - '1')][static_cast<std::size_t>(faces[t + 1][die] - '1')] += 1;
    const double expected = (faces.size() - 1.0) * SixesChart::kDice / 36.0;
    double chiSquare = 0;
    for (const auto& row : pairs)
        for (double observed : row)
            chiSquare += std::pow(observed - expected, 2) / expected;
    EXPECT_GT(stats::chiSquareSurvival(chiSquare, 35), kFalseFailureRate) << "chi-square " << chiSquare;

    // The number of sixes of one throw says nothing of the next: the lag-one
    // correlation is within 5 standard errors of 0 (two-sided, about 6e-7).
    const auto& sixes = run().sixes;
    const double n = static_cast<double>(sixes.size() - 1);
    double meanA = 0, meanB = 0;
    for (std::size_t t = 0; t + 1 < sixes.size(); ++t) {
        meanA += sixes[t];
        meanB += sixes[t + 1];
    }
    meanA /= n;
    meanB /= n;
    double covariance = 0, varianceA = 0, varianceB = 0;
    for (std::size_t t = 0; t + 1 < sixes.size(); ++t) {
        covariance += (sixes[t] - meanA) * (sixes[t + 1] - meanB);
        varianceA += std::pow(sixes[t] - meanA, 2);
        varianceB += std::pow(sixes[t + 1] - meanB, 2);
    }
    const double correlation = covariance / std::sqrt(varianceA * varianceB);
    EXPECT_LT(std::abs(correlation) * std::sqrt(n), 5.0) << "correlation " << correlation;
}
