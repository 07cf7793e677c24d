// SPDX-License-Identifier: GPL-3.0-or-later
// Are the dice fair? Every check here is seeded, reads a clock the test owns,
// and has a false-failure rate of at most 1 in 10^6 for a fair generator: a
// row with several checks splits that budget evenly between them.
#include "dice_population.h"
#include "distributions.h"
#include "random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using kubalia::DicePopulation;
using kubalia::Random;
using namespace kubalia::stats;

namespace {

constexpr double kFalseFailureRate = 1e-6;
constexpr std::uint64_t kClockReading = 0x4b7562616c6961ULL;

// Every re-seed of these tests happens at the same clock reading, the worst
// case of throws made within one tick of the system clock.
Random seededAtOneClockReading(std::uint64_t seed)
{
    Random rng(seed);
    rng.setClock([] { return kClockReading; });
    return rng;
}

// ---------------------------------------------------------------------------
// Faces of 6- and 10-face dice are uniform, and a face does not depend on the
// face before it.

using FaceSource = std::function<int(Random&, int faces)>;

struct FaceCase {
    std::string name;
    int faces;
    std::int64_t draws;
    FaceSource source;
    bool fair = true; // false: a deliberately loaded die the checks must reject
};
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

// The program's draw: floor(k*u)+1 from one uniform.
int singleDraw(Random& rng, int faces) { return rng.nextFace(faces); }

// A throw of 100 dice after a re-seed, as the hundred-dice windows draw.
FaceSource reseededEvery(int dice)
{
    return [dice, count = 0](Random& rng, int faces) mutable {
        if (count++ % dice == 0)
            rng.reseedFromClock();
        return rng.nextFace(faces);
    };
}

// The bulk path a million dice take: raw words in blocks, mapped to faces.
FaceSource bulkDraws()
{
    return [block = std::vector<std::uint32_t>(4096), used = std::size_t{4096}](Random& rng, int faces) mutable {
        if (used == block.size()) {
            rng.fillBits(block);
            used = 0;
        }
        return Random::faceOf(block[used++], faces);
    };
}

// A die loaded towards its top face: one throw in 500 shows it whatever was drawn.
int loadedDraw(Random& rng, int faces)
{
    const int face = rng.nextFace(faces);
    return rng.nextBits() % 500 == 0 ? faces : face;
}

struct FaceTally {
    std::vector<std::int64_t> faces;
    std::vector<std::int64_t> pairs; // (previous face, face), previous-major
};

FaceTally tally(const FaceCase& c, std::uint64_t seed)
{
    Random rng = seededAtOneClockReading(seed);
    FaceSource source = c.source;
    const auto k = static_cast<std::size_t>(c.faces);
    FaceTally t{std::vector<std::int64_t>(k), std::vector<std::int64_t>(k * k)};
    int previous = source(rng, c.faces);
    for (std::int64_t i = 0; i < c.draws; ++i) {
        const int face = source(rng, c.faces);
        if (face < 1 || face > c.faces) {
            ADD_FAILURE() << "face " << face << " of a " << c.faces << "-face die";
            return t;
        }
        ++t.faces[static_cast<std::size_t>(face - 1)];
        ++t.pairs[static_cast<std::size_t>(previous - 1) * k + static_cast<std::size_t>(face - 1)];
        previous = face;
    }
    return t;
}

double uniformStatistic(const std::vector<std::int64_t>& counts, std::int64_t total)
{
    const std::vector<double> expected(counts.size(), static_cast<double>(total) / static_cast<double>(counts.size()));
    return chiSquareStatistic(counts, expected);
}

double uniformSurvival(const std::vector<std::int64_t>& counts, std::int64_t total)
{
    return chiSquareSurvival(uniformStatistic(counts, total), static_cast<int>(counts.size()) - 1);
}

// Good's serial test: over overlapping pairs, the pairs' statistic minus the
// faces' statistic follows the chi-square law with k^2 - k degrees of freedom.
double serialSurvival(const FaceTally& t, std::int64_t total, int faces)
{
    return chiSquareSurvival(uniformStatistic(t.pairs, total) - uniformStatistic(t.faces, total),
                             faces * faces - faces);
}

class FaceUniformity : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceUniformity, ChiSquareOfFacesAndOfSuccessivePairs)
{
    const FaceCase& c = GetParam();
    const FaceTally t = tally(c, 20260501);
    // Two checks: half the budget each.
    const double threshold = kFalseFailureRate / 2;
    const double facesP = uniformSurvival(t.faces, c.draws);
    const double pairsP = serialSurvival(t, c.draws, c.faces);
    if (c.fair) {
        EXPECT_GE(facesP, threshold) << "faces are not uniform";
        EXPECT_GE(pairsP, threshold) << "a face depends on the one before";
    } else {
        EXPECT_LT(facesP, threshold) << "a loaded die went unnoticed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dice, FaceUniformity,
    testing::Values(FaceCase{"six_faces_single_draws", 6, 6000000, singleDraw},
                    FaceCase{"ten_faces_single_draws", 10, 10000000, singleDraw},
                    FaceCase{"six_faces_reseeded_every_100", 6, 6000000, reseededEvery(100)},
                    FaceCase{"ten_faces_reseeded_every_100", 10, 10000000, reseededEvery(100)},
                    FaceCase{"six_faces_bulk", 6, 6000000, bulkDraws()},
                    FaceCase{"ten_faces_bulk", 10, 10000000, bulkDraws()},
                    FaceCase{"loaded_one_in_500_is_caught", 6, 6000000, loadedDraw, false}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Decay of a million dice: after n throws each die is still in play with
// probability q^n (q = 5/6 or 9/10), independently of the others, so the
// number left follows B(N0, q^n). Every throw re-seeds first, as the million-
// dice and comparison windows do. Each throw's count is held to the exact
// binomial tail, which for the early throws means within about 5.7 standard
// deviations of N0 q^n, and stays right for the last throws, when few dice remain.

constexpr int kMillion = 1000000;
constexpr int kThrows = 100; // the windows stop there

struct DecayCase {
    std::string name;
    std::vector<int> faces; // populations thrown one after the other from one re-seed
};
void PrintTo(const DecayCase& c, std::ostream* os) { *os << c.name; }

class DecayCurve : public testing::TestWithParam<DecayCase> {};

TEST_P(DecayCurve, DiceLeftFollowTheExpectedCurve)
{
    const DecayCase& c = GetParam();
    Random rng = seededAtOneClockReading(1815);
    std::vector<DicePopulation> populations;
    for (int faces : c.faces)
        populations.emplace_back(kMillion, faces);
    // One check per population and throw.
    const double threshold = kFalseFailureRate / static_cast<double>(populations.size() * kThrows);
    for (int n = 1; n <= kThrows; ++n) {
        rng.reseedFromClock();
        for (DicePopulation& dice : populations) {
            dice.throwAll(rng);
            const double q = 1.0 - 1.0 / dice.faces();
            const double survival = std::pow(q, n);
            const double mean = kMillion * survival;
            const double sd = std::sqrt(kMillion * survival * (1 - survival));
            const double p = binomialTwoSided(kMillion, survival, dice.inPlay());
            ASSERT_GE(p, threshold) << dice.faces() << "-face dice after throw " << n << ": " << dice.inPlay()
                                    << " left, expected " << mean << " (" << (dice.inPlay() - mean) / sd
                                    << " standard deviations)";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dice, DecayCurve,
                         testing::Values(DecayCase{"six_faces", {6}}, DecayCase{"ten_faces", {10}},
                                         DecayCase{"six_then_ten_faces_from_one_reseed", {6, 10}}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The number of sixes among 100 dice follows B(100, 1/6), over throws that
// each re-seed first, as the sixes bar chart's series do.

TEST(SixesInHundredDice, FollowTheBinomialLaw)
{
    constexpr int kDice = 100;
    constexpr int kThrowCount = 200000;
    Random rng = seededAtOneClockReading(1896);
    std::vector<std::int64_t> classes(kDice + 1);
    for (int t = 0; t < kThrowCount; ++t) {
        rng.reseedFromClock();
        int sixes = 0;
        for (int d = 0; d < kDice; ++d)
            sixes += rng.nextFace(6) == 6;
        ++classes[static_cast<std::size_t>(sixes)];
    }
    std::vector<double> expected = binomialMasses(kDice, 1.0 / 6);
    for (double& e : expected)
        e *= kThrowCount;
    const Pooled pooled = poolClasses(classes, expected, 5);
    const double p = chiSquareSurvival(chiSquareStatistic(pooled.observed, pooled.expected),
                                       static_cast<int>(pooled.observed.size()) - 1);
    EXPECT_GE(p, kFalseFailureRate) << "over " << pooled.observed.size() << " classes";
}

} // namespace
