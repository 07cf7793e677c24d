// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_lesson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kubalia;

// The expected values are worked out by hand (weighted sums written out) and
// checked against a second program that sums the covariances pair by pair.
TEST(DecayLesson, FitOfHandWorkedGames)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> left;
        double intercept, slope, slopeError;
        int lastThrow;
    };
    const Case cases[] = {
        // Halving exactly: every weighting finds ln N = ln 1024 − n ln 2;
        // the throws that leave fewer than 10 dice are not fitted.
        {"halving", {1024, 512, 256, 128, 64, 32, 16, 8, 4}, 6.931471805599454, -0.6931471805599453,
         0.024765587769132427, 6},
        // x̄ = 90/170, weights 100, 50, 20.
        {"three throws", {100, 50, 20}, 4.6211090110819635, -0.7728413060293061, 0.0896621680108537, 2},
        // Two points: the slope is ln(10/100); its error √((1/q − 1)/N0) = √(9/100).
        {"two throws", {100, 10, 9, 0}, 4.605170185988092, -2.302585092994046, 0.3, 1},
    };
    for (const Case& c : cases) {
        const std::optional<LogLine> line = fitLogDecay(c.left);
        ASSERT_TRUE(line) << c.what;
        EXPECT_NEAR(line->intercept, c.intercept, 1e-12) << c.what;
        EXPECT_NEAR(line->slope, c.slope, 1e-12) << c.what;
        EXPECT_NEAR(line->slopeError, c.slopeError, 1e-12) << c.what;
        EXPECT_EQ(line->lastThrow, c.lastThrow) << c.what;
    }
}

TEST(DecayLesson, NoFitBeforeTwoPointsWithEnoughDice)
{
    const std::vector<std::vector<std::int32_t>> games = {{}, {200}, {9, 5, 1}, {100, 9}, {10, 0}};
    for (const auto& left : games)
        EXPECT_FALSE(fitLogDecay(left)) << "a game of " << left.size() << " throws";
    EXPECT_TRUE(fitLogDecay(std::vector<std::int32_t>{10, 10}));
}

TEST(DecayLesson, HalfLifeInterpolatedInLnN)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> left;
        std::optional<double> halfLife;
    };
    const Case cases[] = {
        {"not yet half", {200, 150, 101, 100}, std::nullopt},
        // Between 120 (throw 1) and 90 (throw 2): 1 + ln(120/100) / ln(120/90).
        {"crossing", {200, 120, 90, 10}, 1.6337605789617407},
        // Exactly half at throw 1 is not fewer than half: the crossing is read
        // at throw 2, from 100 dice, which stand on the line already.
        {"exactly half", {200, 100, 40}, 1.0},
        // The one die leaves at throw 2: no logarithm of 0, halfway in N.
        {"last die", {1, 1, 0}, 1.5},
        {"no game", {}, std::nullopt},
        {"no dice", {0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> h = measuredHalfLife(c.left);
        ASSERT_EQ(h.has_value(), c.halfLife.has_value()) << c.what;
        if (h) {
            EXPECT_NEAR(*h, *c.halfLife, 1e-12) << c.what;
        }
    }
}

TEST(DecayLesson, SpreadOfKeptHalfLives)
{
    // Mean 11.6 / 3; squared deviations 0.134444 + 0.017778 + 0.054444 over 2.
    const std::vector<double> three = {3.5, 4.0, 4.1};
    const std::optional<Spread> s = spreadOf(three);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->count, 3);
    EXPECT_NEAR(s->mean, 3.8666666666666667, 1e-12);
    EXPECT_NEAR(s->standardDeviation, std::sqrt(0.31 / 3), 1e-12);

    const std::vector<double> one = {3.9};
    EXPECT_EQ(spreadOf(one)->standardDeviation, 0.0);
    EXPECT_FALSE(spreadOf(std::vector<double>{}));
}
