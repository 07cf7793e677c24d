// SPDX-License-Identifier: GPL-3.0-or-later
// "Répéter l'expérience" plays games that are independent of one another,
// scatter as single games do, and show the scatter shrinking as 1/√N0. Each
// test plays fixed seeds, so it passes or fails the same way every run; the
// false-failure rate given is the chance that a correct program fails with
// other seeds.
#include "decay_game.h"
#include "decay_lesson.h"
#include "repeat_study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace kubalia;

namespace {

constexpr int kGames = 2000;

double correlation(std::span<const double> x, std::span<const double> y)
{
    const auto sx = *spreadOf(x), sy = *spreadOf(y);
    double sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += (x[i] - sx.mean) * (y[i] - sy.mean);
    return sum / static_cast<double>(x.size() - 1) / (sx.standardDeviation * sy.standardDeviation);
}

} // namespace

// 2 000 games of 200 dice, each on its own seed (seed + g). Independent games
// have a correlation of successive half-lives near 0, scattering by
// 1/√1999 = 0,0224: beyond 0,1 (4,5 scatters) happens 7·10⁻⁶ of the time.
// Games 1 apart and games 2 apart (the seeds of a pair are neighbours). And
// their spread is the spread of single games, 2 000 played one after another
// on one generator as the 1000-dice window plays them: each deviation
// scatters by about √((κ − 1) / 4M) of itself, κ ≈ 3,3 the half-life's
// kurtosis, so 1,7 %, and their ratio by 2,4 %: beyond 12 % (5 scatters) is
// under 10⁻⁶.
TEST(RepeatedGamesStatistics, GamesAreIndependentAndScatterAsSingleGames)
{
    RepeatedGames games(200, LeavingRule::onFace(6), kGames, 41);
    games.advance(std::int64_t{1} << 40);
    ASSERT_TRUE(games.done());
    const std::span<const double> h = games.halfLives();
    for (std::size_t lag : {1u, 2u}) {
        const double r = correlation(h.subspan(0, h.size() - lag), h.subspan(lag));
        std::printf("half-lives of 200 dice, games %zu apart: correlation %.4f\n", lag, r);
        EXPECT_LT(std::abs(r), 0.1) << "games " << lag << " apart";
    }

    Module1 shared;
    Random rng(4141);
    DecayGame game({.dice = 200, .reseedEachThrow = false, .markerLimit = 0, .throwLimit = 0}, shared, rng);
    std::vector<double> single;
    for (int g = 0; g < kGames; ++g) {
        game.reset();
        while (!game.over())
            game.throwDice();
        std::vector<std::int32_t> left;
        for (int n = 0; n <= game.history().lastThrow(); ++n)
            left.push_back(game.history().diceLeft(n));
        single.push_back(*measuredHalfLife(left));
    }
    const double repeated = spreadOf(h)->standardDeviation;
    const double alone = spreadOf(single)->standardDeviation;
    std::printf("half-lives of 200 dice: deviation %.4f repeated, %.4f single games\n", repeated, alone);
    EXPECT_NEAR(repeated / alone, 1.0, 0.12);
}

// M = 1 000 games for each N0 from 100 to 1 000 000: the slope of ln(relative
// scatter) against ln N0 within 0,05 of −1/2. Each point's ln scatters by
// about √((κ − 1) / 4M) ≤ 0,03 (κ ≤ 4,5); over five points a decade apart
// (Σ(x − x̄)² = 10 (ln 10)² = 53) the slope scatters by 0,03 / √53 = 0,0041,
// so 0,05 is 12 scatters: the false-failure rate is below 10⁻²⁰ as long as
// the law holds to within 0,005 at 100 dice.
TEST(RepeatStudyStatistics, RelativeScatterShrinksAsOneOverRootN0)
{
    RepeatStudy study(1000, LeavingRule::onFace(6), 1000, 2041);
    study.advance(std::int64_t{1} << 50);
    ASSERT_TRUE(study.done());
    const auto points = study.scatter();
    ASSERT_EQ(points.size(), kScatterDice.size());
    for (const ScatterPoint& p : points)
        std::printf("N0 %7d: mean %.4f, deviation %.5f, relative %.5f, × √N0 %.3f\n", p.dice, p.mean,
                    p.standardDeviation, p.relative, p.relative * std::sqrt(p.dice));
    const auto fit = fitLogLog(points);
    ASSERT_TRUE(fit);
    std::printf("slope %.4f\n", fit->slope);
    EXPECT_NEAR(fit->slope, -0.5, 0.05);
}
