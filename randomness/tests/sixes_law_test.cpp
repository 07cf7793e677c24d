// SPDX-License-Identifier: GPL-3.0-or-later
// The sixes chart against B(100, 1/6): the law's probabilities, the narrowest
// fluctuation interval, the throws expected per class and the share of throws
// inside the interval, against values worked out by hand (the binomial sums
// with exact binomial coefficients); then, over many seeded throws, that the
// share inside the interval is the law's 0.957.
#include "binomial_law.h"
#include "face_frequencies.h"
#include "fixed_clock_random.h"
#include "hundred_dice.h"
#include "sixes_chart.h"
#include "sixes_chart_layout.h"
#include "sixes_law.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kubalia;

namespace {

struct Probability {
    const char* name;
    int trials;
    double p;
    int k;
    double expected;
};

// C(n, k) p^k (1 - p)^(n - k), worked out apart: 1/16 × C(4, k) for B(4, 1/2);
// C(100, 16) = 1.3234157e18 × (1/6)^16 × (5/6)^84 = 0.1065014 for the mode of
// B(100, 1/6); the law's edge values.
const Probability kProbabilities[] = {
    {"B(4, 1/2), no success", 4, 0.5, 0, 0.0625},
    {"B(4, 1/2), one success", 4, 0.5, 1, 0.25},
    {"B(4, 1/2), two successes", 4, 0.5, 2, 0.375},
    {"B(4, 1/2), four successes", 4, 0.5, 4, 0.0625},
    {"B(100, 1/6), 16 sixes", 100, 1.0 / 6, 16, 0.10650142},
    {"B(100, 1/6), 17 sixes", 100, 1.0 / 6, 17, 0.10524847},
    {"B(100, 1/6), 10 sixes", 100, 1.0 / 6, 10, 0.021403273},
    {"B(100, 1/6), 24 sixes", 100, 1.0 / 6, 24, 0.01616099},
    {"B(100, 1/6), no six", 100, 1.0 / 6, 0, 1.2074673e-8}, // (5/6)^100
    {"B(3, 1/6), three sixes", 3, 1.0 / 6, 3, 1.0 / 216},
    {"below the range", 4, 0.5, -1, 0},
    {"above the range", 4, 0.5, 5, 0},
};

class BinomialProbability : public testing::TestWithParam<Probability> {};

} // namespace

TEST_P(BinomialProbability, IsTheExactLaw)
{
    const Probability& c = GetParam();
    const double got = binomialProbability(c.trials, c.p, c.k);
    // Eight significant digits: the hand-worked values carry that many.
    EXPECT_NEAR(got, c.expected, c.expected * 1e-7 + 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Cases, BinomialProbability, testing::ValuesIn(kProbabilities),
                         [](const testing::TestParamInfo<Probability>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(NarrowestInterval, OfTheSixesIsTenToTwentyFour)
{
    // Width 14 is the first to reach 95 %: [10 ; 24] holds 0.95700 and
    // [9 ; 23] 0.95260, both enough; the one that holds more wins. Width 13
    // holds at most 0.9454 ([11 ; 24]).
    const FluctuationInterval got = narrowestInterval(100, 1.0 / 6, 0.95);
    EXPECT_EQ(got.low, 10);
    EXPECT_EQ(got.high, 24);
    EXPECT_NEAR(got.probability, 0.957004, 5e-7);
    EXPECT_EQ(std::lround(got.probability * 1000), 957); // "0,957" to three decimals
    EXPECT_EQ(SixesLaw::interval(), got);
}

TEST(NarrowestInterval, TinyCasesWorkedByHand)
{
    // B(4, 1/2): 1/16, 4/16, 6/16, 4/16, 1/16.
    struct Case {
        double level;
        FluctuationInterval expected;
    };
    const Case cases[] = {
        {0.3, {2, 2, 0.375}},     // the mode alone
        {0.5, {1, 2, 0.625}},     // [1 ; 2] and [2 ; 3] tie: the lower
        {0.8, {1, 3, 0.875}},     // 6/16 + 2 × 4/16
        {0.875, {1, 3, 0.875}},   // exactly the level is enough
        {0.9, {0, 3, 0.9375}},    // [0 ; 3] and [1 ; 4] tie: the lower
        {0.95, {0, 4, 1.0}},      // only the whole range
        {1.0, {0, 4, 1.0}},
    };
    for (const Case& c : cases) {
        const FluctuationInterval got = narrowestInterval(4, 0.5, c.level);
        EXPECT_EQ(got.low, c.expected.low) << "level " << c.level;
        EXPECT_EQ(got.high, c.expected.high) << "level " << c.level;
        EXPECT_NEAR(got.probability, c.expected.probability, 1e-12) << "level " << c.level;
    }
    // A certain law: p = 1 gives every trial a success.
    const FluctuationInterval certain = narrowestInterval(5, 1.0, 0.95);
    EXPECT_EQ(certain.low, 5);
    EXPECT_EQ(certain.high, 5);
    EXPECT_NEAR(certain.probability, 1.0, 1e-12);
}

namespace {

struct Chart {
    Module1 shared;
    Random rng{1};
    SixesChartMemory memory;
    SixesChart chart{shared, rng, memory};
    Chart() { chart.open(sixesAnchors()); }
};

} // namespace

TEST(SixesLaw, ExpectedThrowsAndShareFollowTheTally)
{
    Chart c;
    EXPECT_EQ(SixesLaw::shareInside(c.chart), 0.0); // no throw yet
    EXPECT_EQ(SixesLaw::expectedThrows(0, 16), 0.0);
    // 200 throws: 200 × 0.10650142 in class 16; class 39 holds P(X >= 39) =
    // 8.547137e-8 (the tail, summed by hand from the exact terms).
    EXPECT_NEAR(SixesLaw::expectedThrows(200, 16), 21.300285, 1e-5);
    EXPECT_NEAR(SixesLaw::expectedThrows(200, 39), 200 * 8.547137e-8, 200 * 1e-13);
    EXPECT_EQ(SixesLaw::expectedThrows(200, 40), 0.0);
    EXPECT_EQ(SixesLaw::expectedThrows(200, -1), 0.0);
    double sum = 0;
    for (int k = 0; k <= SixesChart::kMaxSixes; ++k)
        sum += SixesLaw::expectedThrows(200, k);
    EXPECT_NEAR(sum, 200, 1e-9);

    // Edges of the interval are in, their neighbours out; a throw with no six counts as played.
    for (int sixes : {9, 10, 17, 24, 25, 0, 39})
        c.chart.recordThrow(sixes);
    EXPECT_EQ(SixesLaw::throwsInside(c.chart), 3);
    EXPECT_DOUBLE_EQ(SixesLaw::shareInside(c.chart), 3.0 / 7.0);
}

TEST(SixesLaw, MarksStandOnTheChartsMappings)
{
    Chart c;
    for (int i = 0; i < 200; ++i)
        c.chart.recordThrow(16);
    c.chart.chooseScale(); // 200 in one class: scale 300
    ASSERT_EQ(c.chart.echelleY(), 300);
    // Class 16 sits at x = 960 + 16 × 231 = 4656; 21.300285 throws stand
    // 21.300285 × 12 twips above the axis at 8160.
    const TwipSegment mark = SixesLaw::expectationMark(c.chart, 16);
    EXPECT_NEAR(mark.x1, 4656 - 0.45 * 231, 1e-6);
    EXPECT_NEAR(mark.x2, 4656 + 0.45 * 231, 1e-6);
    EXPECT_NEAR(mark.y1, 8160 - 21.300285 * 12, 1e-3);
    EXPECT_EQ(mark.y1, mark.y2);
    // 200 × P(X = 5) = 0.0582 throw is marked; 200 × P(X = 4) = 0.0152 is not
    // (C(100, 4) × 5^96 / 6^100 = 7.58e-5), nor class 40, where no throw is tallied.
    EXPECT_TRUE(SixesLaw::expectationMarked(c.chart, 5));
    EXPECT_FALSE(SixesLaw::expectationMarked(c.chart, 4));
    EXPECT_FALSE(SixesLaw::expectationMarked(c.chart, 40));
    // [10 ; 24]: from the edge of class 10 (9.5 × 231 after 960) to that of
    // class 24, from the axis up to the full-scale tick at 4560.
    const auto bounds = SixesLaw::intervalBounds(c.chart);
    EXPECT_NEAR(bounds[0].x1, 960 + 9.5 * 231, 1e-6);
    EXPECT_NEAR(bounds[1].x1, 960 + 24.5 * 231, 1e-6);
    for (const TwipSegment& line : bounds) {
        EXPECT_EQ(line.x1, line.x2);
        EXPECT_NEAR(line.y1, 8160, 1e-9);
        EXPECT_NEAR(line.y2, 4560, 1e-9);
    }
}

// Over 20 000 seeded throws (a hundred series of 200) the share of throws in
// [10 ; 24] has the law's 0.957004 as its mean and sqrt(0.957 × 0.043 /
// 20 000) = 0.00143 as its standard deviation. A tolerance of 4.9 standard
// deviations (0.0070) fails a sound generator once in a million seeds.
TEST(SixesLaw, ShareInsideTheIntervalIsTheLaws)
{
    Module1 shared;
    Random rng = fixedClockRandom(0x39);
    SixesChartMemory memory;
    SixesChart chart(shared, rng, memory);
    chart.open(sixesAnchors());
    for (int series = 0; series < 100; ++series)
        chart.runSeries(200);
    ASSERT_EQ(shared.NbLancer, 20'000);
    const double p = SixesLaw::interval().probability;
    const double sigma = std::sqrt(p * (1 - p) / 20'000);
    EXPECT_NEAR(SixesLaw::shareInside(chart), p, 4.9 * sigma);
}

TEST(FaceFrequencies, AddUpEveryThrowSinceTheOpening)
{
    Module1 shared;
    Random rng = fixedClockRandom(7);
    HundredDice dice(shared, rng);
    FaceFrequencies frequencies;
    EXPECT_EQ(frequencies.frequency(1), 0.0); // before any throw
    std::array<long long, 6> counted{};
    for (int t = 0; t < 3; ++t) {
        dice.throwDice();
        frequencies.add(dice);
        for (int die = 1; die <= HundredDice::kDice; ++die)
            ++counted[static_cast<std::size_t>(dice.face(die) - 1)];
    }
    EXPECT_EQ(frequencies.throws(), 3);
    EXPECT_EQ(frequencies.dice(), 300);
    double sum = 0;
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(frequencies.count(face), counted[static_cast<std::size_t>(face - 1)]) << "face " << face;
        EXPECT_DOUBLE_EQ(frequencies.frequency(face), counted[static_cast<std::size_t>(face - 1)] / 300.0);
        sum += frequencies.frequency(face);
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
}
