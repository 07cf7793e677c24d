// SPDX-License-Identifier: GPL-3.0-or-later
// Are the figures a lesson reads off seeded games right on average, and as
// precise as they say? Each test plays fixed seeds, so it passes or fails
// the same way every run; the false-failure rate given is the chance that a
// correct program fails with other seeds.
#include "comparison_game.h"
#include "decay_game.h"
#include "decay_lesson.h"
#include "fixed_clock_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace kubalia;

namespace {

struct Measured {
    std::vector<double> z; // (λ measured − λ) / its standard error
};

void addMeasure(Measured& m, std::span<const std::int32_t> left, int faces)
{
    const std::optional<LogLine> line = fitLogDecay(left);
    ASSERT_TRUE(line);
    const double lambda = std::log(faces / (faces - 1.0));
    m.z.push_back((-line->slope - lambda) / line->slopeError);
}

// Each of `games` z-scores should be a standard normal: at most two of them
// beyond 3 (P(|z| > 3) = 0.0027 each, three or more of 40 games: 3·10⁻⁴), and
// their spread within 0.7 and 1.3 (the spread of 40 normal values scatters
// by 0.11: beyond 0.3 is 2.7 scatters, about 0.7 % both sides together; the
// weighted fit's error is the model's, which runs 5 % above the scatter at
// a million dice, well inside).
void expectStandardNormal(const Measured& m, const char* what)
{
    int beyondThree = 0;
    double sum = 0, squares = 0;
    for (double z : m.z) {
        beyondThree += std::abs(z) > 3;
        sum += z;
        squares += z * z;
    }
    const double n = static_cast<double>(m.z.size());
    const double mean = sum / n;
    const double spread = std::sqrt((squares - n * mean * mean) / (n - 1));
    std::printf("%s: %d games, z mean %.3f, spread %.3f, %d beyond 3\n", what, static_cast<int>(n), mean, spread,
                beyondThree);
    EXPECT_LE(beyondThree, 2) << what;
    // The mean of 40 standard normals beyond 3/√40: 0.27 %.
    EXPECT_LT(std::abs(mean), 3 / std::sqrt(n)) << what;
    EXPECT_GT(spread, 0.7) << what;
    EXPECT_LT(spread, 1.3) << what;
}

constexpr int kGames = 40;

} // namespace

TEST(DecayLessonStatistics, MillionDiceMeasureLambdaWithinTheirError)
{
    Measured six;
    for (int g = 0; g < kGames; ++g) {
        Module1 shared;
        Random rng = fixedClockRandom(1000 + g);
        DecayGame game(kMillionDiceRules, shared, rng);
        game.reset();
        while (game.canThrow())
            game.throwDice();
        addMeasure(six, game.history().left(), 6);
    }
    expectStandardNormal(six, "six faces, ln(6/5)");
}

TEST(DecayLessonStatistics, TenFaceDiceMeasureLambdaWithinTheirError)
{
    Measured six, ten;
    for (int g = 0; g < kGames; ++g) {
        Module1 shared;
        Random rng = fixedClockRandom(5000 + g);
        ComparisonGame game(shared, rng);
        game.reset();
        while (game.canThrow())
            game.throwDice();
        addMeasure(six, game.sixFaceHistory().left(), 6);
        addMeasure(ten, game.tenFaceHistory().left(), 10);
    }
    expectStandardNormal(six, "comparison, six faces");
    expectStandardNormal(ten, "comparison, ten faces, ln(10/9)");
}

TEST(DecayLessonStatistics, HalfLivesOfGamesScatterAsALongRunSays)
{
    // The scatter of the measured half-life over 200 000 games of an
    // independent simulation (binomial draws): 0.3766 throw with 200 dice,
    // 0.1687 with 1000; its mean 3.815 and 3.806 (ln 2 / ln 1.2 = 3.802).
    // 400 games give the scatter within about 5 % (one standard error): 20 %
    // off is four of them, a false failure below 10⁻⁴. The mean of 400
    // games scatters by 0.019 and 0.008: 0.08 and 0.04 are four of them.
    struct Case {
        DecayRules rules;
        double spread, mean, meanTolerance;
    };
    for (const Case& c : {Case{k200DiceRules, 0.3766, 3.815, 0.08}, Case{k1000DiceRules, 0.1687, 3.806, 0.04}}) {
        std::vector<double> halfLives;
        for (int g = 0; g < 400; ++g) {
            Module1 shared;
            Random rng = fixedClockRandom(9000 + g);
            DecayGame game(c.rules, shared, rng);
            game.reset();
            std::optional<double> h;
            while (!h && game.canThrow()) {
                game.throwDice();
                h = measuredHalfLife(game.history().left());
            }
            ASSERT_TRUE(h);
            halfLives.push_back(*h);
        }
        const std::optional<Spread> s = spreadOf(halfLives);
        std::printf("%d dice: half-life mean %.4f, scatter %.4f over %zu games\n", c.rules.dice, s->mean,
                    s->standardDeviation, halfLives.size());
        EXPECT_NEAR(s->standardDeviation, c.spread, 0.2 * c.spread) << c.rules.dice << " dice";
        EXPECT_NEAR(s->mean, c.mean, c.meanTolerance) << c.rules.dice << " dice";
        // The model's scatter, 1/(λ√N0), which sets the decimals the window
        // shows, runs 3 % above the long run's (no random figure here).
        EXPECT_NEAR(halfLifeScatter(c.rules.dice, 6), c.spread, 0.05 * c.spread) << c.rules.dice << " dice";
    }
}
