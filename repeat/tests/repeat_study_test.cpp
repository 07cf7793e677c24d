// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_game.h"
#include "decay_lesson.h"
#include "repeat_study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kubalia;

namespace {

// A single game as the 1000-dice window plays it (the generator continued,
// not re-seeded at each throw), of `dice` dice on a generator seeded `seed`.
std::vector<std::int32_t> singleGame(int dice, std::uint64_t seed)
{
    Module1 shared;
    Random rng(seed);
    DecayGame game({.dice = dice, .reseedEachThrow = false, .markerLimit = 0, .throwLimit = 0}, shared, rng);
    while (!game.over())
        game.throwDice();
    const auto& h = game.history();
    std::vector<std::int32_t> left;
    for (int n = 0; n <= h.lastThrow(); ++n)
        left.push_back(h.diceLeft(n));
    return left;
}

} // namespace


// Three games of five dice, seeds 7, 8 and 9, left after each throw (as the
// 1000-dice window's game plays them on those seeds):
//   5 4 3 2 1 1 1 1 1 1 1 1 1 1 1 1 0
//   5 3 3 3 3 2 2 2 2 1 1 1 1 1 1 1 0
//   5 5 4 4 3 3 3 2 1 0
// Half of 5 is 2,5, crossed each time between 3 dice and 2: at
// ln(3/2,5) / ln(3/2) = 0,18232 / 0,40547 = 0,44966 of the way, after throws
// 2, 4 and 6. Mean 4,44966; the values are 2 apart, so the deviation is 2.
// Dice thrown, one per die in play: 5+4+3+2+12×1 = 26, 5+4×3+4×2+7×1 = 32,
// 5+5+4+4+3+3+3+2+1 = 30; 88 in all.
TEST(RepeatedGames, HandWorkedGamesAreTheWindowsGamesOnTheSameSeeds)
{
    const std::vector<std::vector<std::int32_t>> histories{
        {5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
        {5, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0},
        {5, 5, 4, 4, 3, 3, 3, 2, 1, 0}};
    for (std::size_t g = 0; g < histories.size(); ++g)
        ASSERT_EQ(singleGame(5, 7 + g), histories[g]) << "seed " << 7 + g;

    RepeatedGames games(5, LeavingRule::onFace(6), 3, 7);
    EXPECT_FALSE(games.done());
    EXPECT_TRUE(games.advance(1 << 20));
    ASSERT_EQ(games.played(), 3);
    const double expected[] = {2.44966, 4.44966, 6.44966};
    for (int g = 0; g < 3; ++g)
        EXPECT_NEAR(games.halfLives()[static_cast<std::size_t>(g)], expected[g], 5e-6) << "game " << g;
    EXPECT_EQ(games.diceThrown(), 88);
    const auto spread = spreadOf(games.halfLives());
    ASSERT_TRUE(spread);
    EXPECT_NEAR(spread->mean, 4.44966, 5e-6);
    EXPECT_NEAR(spread->standardDeviation, 2.0, 1e-12);
    EXPECT_NEAR(games.expectedDraws(), 5.0 * 3 * 4294967296.0 / 715827882.0, 1e-9);
}

// Larger games, on every path: each game's half-life is the one the window's
// game measures on the same seed, to the last bit; and a run in the smallest
// slices (one throw each) gives the same games as one long slice.
TEST(RepeatedGames, EveryGameIsTheWindowsGameOnEveryPathAndInAnySlices)
{
    constexpr int kDice = 1000, kGames = 12;
    constexpr std::uint64_t kSeed = 2027;
    std::vector<double> single;
    for (int g = 0; g < kGames; ++g)
        single.push_back(*measuredHalfLife(singleGame(kDice, kSeed + static_cast<std::uint64_t>(g))));
    for (SimdPath path : supportedSimdPaths()) {
        RepeatedGames games(kDice, LeavingRule::onFace(6), kGames, kSeed);
        games.setPath(path);
        games.advance(std::int64_t{1} << 40);
        ASSERT_TRUE(games.done()) << simdPathName(path);
        EXPECT_TRUE(std::equal(single.begin(), single.end(), games.halfLives().begin(), games.halfLives().end()))
            << simdPathName(path);
    }
    RepeatedGames sliced(kDice, LeavingRule::onFace(6), kGames, kSeed);
    int slices = 0;
    std::int64_t thrown = 0;
    while (!sliced.advance(1)) {
        ++slices;
        // Each slice is one throw: never more dice than a game has.
        ASSERT_LE(sliced.diceThrown() - thrown, kDice);
        thrown = sliced.diceThrown();
    }
    EXPECT_GT(slices, kGames * 20);
    EXPECT_TRUE(std::equal(single.begin(), single.end(), sliced.halfLives().begin(), sliced.halfLives().end()));
}

// The window's population first, then the five of the scatter; one the
// window has is played once. The progress never steps back and ends at 1.
TEST(RepeatStudy, PopulationsProgressAndTheScatterOfEach)
{
    struct Case {
        int dice;
        int gamesInAll;
    };
    for (const Case c : {Case{200, 6 * 10}, Case{1000, 5 * 10}, Case{1000000, 5 * 10}}) {
        RepeatStudy study(c.dice, LeavingRule::onFace(6), 10, 99);
        EXPECT_EQ(study.windowGames().dice(), c.dice);
        EXPECT_EQ(study.gamesInAll(), c.gamesInAll) << c.dice;
        double last = 0;
        int slices = 0;
        while (!study.advance(2000000)) {
            ++slices;
            EXPECT_GE(study.progress(), last);
            EXPECT_LT(study.progress(), 1.0);
            last = study.progress();
            EXPECT_TRUE(study.scatter().size() < kScatterDice.size());
        }
        EXPECT_GT(slices, 20) << "a slice of 2 000 000 dice is a small part of 10 × 1 111 100 × 6";
        EXPECT_EQ(study.progress(), 1.0);
        EXPECT_EQ(study.gamesPlayed(), c.gamesInAll);
        EXPECT_EQ(study.windowGames().played(), 10);
        const auto points = study.scatter();
        ASSERT_EQ(points.size(), kScatterDice.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].dice, kScatterDice[i]);
            // The mean half-life of six-face dice is near ln 2 / ln(6/5) = 3,80 (very loose: ten games).
            EXPECT_NEAR(points[i].mean, 3.8, 0.5) << points[i].dice;
            EXPECT_NEAR(points[i].relative, points[i].standardDeviation / points[i].mean, 1e-12);
        }
        // The same seed gives the same study.
        RepeatStudy again(c.dice, LeavingRule::onFace(6), 10, 99);
        again.advance(std::int64_t{1} << 40);
        EXPECT_EQ(again.scatter()[2].standardDeviation, points[2].standardDeviation);
    }
}

// The slope worked by hand in base-10 logarithms (the slope does not depend
// on the base): N0 = 10², 10³, 10⁴, 10⁵, so x = 2 … 5, mean 3,5, Σ(x − 3,5)² = 5;
// log10 of 0,2; 0,05; 0,02; 0,004 = −0,69897; −1,30103; −1,69897; −2,39794;
// slope = (1,5×0,69897 + 0,5×1,30103 − 0,5×1,69897 − 1,5×2,39794) / 5 = −0,549485.
// The line of slope −1/2 goes through the mean of ln r + ln N0 / 2 = 0,519860.
TEST(ScatterSlope, HandWorkedFitAndTheLineOfSlopeMinusOneHalf)
{
    const std::vector<ScatterPoint> points{
        {.dice = 100, .relative = 0.2}, {.dice = 1000, .relative = 0.05},
        {.dice = 10000, .relative = 0.02}, {.dice = 100000, .relative = 0.004}};
    const auto fit = fitLogLog(points);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, -0.549485, 1e-6);
    const auto line = inverseSquareRootLine(points);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->slope, -0.5);
    EXPECT_NEAR(line->intercept, 0.519860, 1e-6);
    // Exactly 1/√N0: the slope is −1/2 and the line passes through every point.
    std::vector<ScatterPoint> exact;
    for (int dice : kScatterDice)
        exact.push_back({.dice = dice, .relative = 1.44 / std::sqrt(dice)});
    EXPECT_NEAR(fitLogLog(exact)->slope, -0.5, 1e-12);
    EXPECT_NEAR(inverseSquareRootLine(exact)->intercept, std::log(1.44), 1e-12);
    EXPECT_FALSE(fitLogLog({points[0]}));
    EXPECT_FALSE(inverseSquareRootLine({}));
}

TEST(RepeatPlots, HistogramStepsAndTicks)
{
    // Three values: five bins at least, (6,45 − 2,45) / 5 = 0,8 → width 1 from 2.
    const std::vector<double> three{2.44966, 4.44966, 6.44966};
    const Histogram h = histogramOf(three);
    EXPECT_EQ(h.width, 1.0);
    EXPECT_EQ(h.start, 2.0);
    EXPECT_EQ(h.counts, (std::vector<int>{1, 0, 1, 0, 1}));
    // 400 values from 3,0025 to 4,9975, off the bins' edges: √400 = 20 bins,
    // 1,995 / 20 → 0,1; twenty in each.
    std::vector<double> many;
    for (int i = 0; i < 400; ++i)
        many.push_back(3.0025 + i * 0.005);
    const Histogram wide = histogramOf(many);
    EXPECT_DOUBLE_EQ(wide.width, 0.1);
    EXPECT_DOUBLE_EQ(wide.start, 3.0);
    ASSERT_EQ(wide.counts.size(), 20u);
    for (int count : wide.counts)
        EXPECT_EQ(count, 20);
    EXPECT_TRUE(histogramOf({}).counts.empty());
    EXPECT_EQ(histogramOf(std::vector<double>{4.5}).counts, std::vector<int>{1});

    for (auto [raw, step] : {std::pair{0.8, 1.0}, {1.0, 1.0}, {1.2, 2.0}, {3.0, 5.0}, {0.03, 0.05}, {7.0, 10.0},
                             {0.0055, 0.01}, {250.0, 500.0}})
        EXPECT_DOUBLE_EQ(roundStep(raw), step) << raw;
    EXPECT_EQ(linearTicks(0, 37, 6), (std::vector<double>{0, 10, 20, 30}));
    EXPECT_EQ(linearTicks(2.3, 5.1, 5), (std::vector<double>{3, 4, 5}));
    EXPECT_TRUE(linearTicks(1, 1, 5).empty());
    // Counts: 37 over 5 ticks → a step of 10; 2 → steps of 1, never 0,5.
    EXPECT_EQ(countTicks(37, 5), (std::vector<double>{0, 10, 20, 30}));
    EXPECT_EQ(countTicks(2, 5), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(countTicks(0, 5), (std::vector<double>{0, 1}));
    EXPECT_EQ(decadesAround(0.0042, 0.14), (std::pair{-3, 0}));
    EXPECT_EQ(decadesAround(100, 1000000), (std::pair{2, 6}));
    EXPECT_EQ(decadesAround(0.5, 0.5), (std::pair{-1, 0}));
}

TEST(RepeatTexts, DecimalsInTheUsersSeparatorAndDigitGroups)
{
    EXPECT_EQ(decimalText(-0.4949, 2, ","), "\u22120,49");
    EXPECT_EQ(decimalText(-0.001, 2, ","), "0,00");
    EXPECT_EQ(decimalText(3.8, 2, "."), "3.80");
    EXPECT_EQ(groupedCount(1234567), "1 234 567");
    EXPECT_EQ(groupedCount(100), "100");
    EXPECT_EQ(groupedCount(100000), "100 000");
    EXPECT_EQ(groupedCount(-1000), "\u22121 000");
    EXPECT_EQ(progressText(1234, 6000), "Parties jouées : 1 234 sur 6 000");
    EXPECT_EQ(spreadText({.mean = 3.7961, .standardDeviation = 0.3849}, ","),
              "Moyenne : 3,80 lancers ; écart type : 0,38");
    // A million dice: two significant digits of 0,0055 need four decimals.
    EXPECT_EQ(spreadText({.mean = 3.80181, .standardDeviation = 0.00551}, "."),
              "Moyenne : 3.8018 lancers ; écart type : 0.0055");
    EXPECT_EQ(slopeText({.slope = -0.4949}, ","), "Pente mesurée : \u22120,49 ; 1/√N₀ prédit \u22120,5");
}

// The table of the three hand-worked games (the window's population comes
// first and keeps the seeds 7, 8, 9), then the five populations and the slope.
TEST(RepeatTable, HalfLivesThenTheScatter)
{
    RepeatStudy study(5, LeavingRule::onFace(6), 3, 7);
    EXPECT_EQ(repeatTable(study, ","), "Partie\tDemi-vie mesurée avec 5 dés (lancers)\n");
    study.advance(std::int64_t{1} << 40);
    const std::string table = repeatTable(study, ",");
    const std::string head = "Partie\tDemi-vie mesurée avec 5 dés (lancers)\n1\t2,449660\n2\t4,449660\n3\t6,449660\n"
                             "\nMoyenne (lancers)\t4,449660\nÉcart type (lancers)\t2,000000\n"
                             "\nNombre de dés N0\tParties\tMoyenne (lancers)\tÉcart type (lancers)\tÉcart type relatif\n"
                             "100\t3\t";
    EXPECT_EQ(table.substr(0, head.size()), head);
    for (const char* row : {"\n1000\t3\t", "\n10000\t3\t", "\n100000\t3\t", "\n1000000\t3\t",
                            "\nPente mesurée (ln écart type relatif contre ln N0)\t", "\nPente que prédit 1/√N0\t\u22120,5\n"})
        EXPECT_NE(table.find(row), std::string::npos) << row;
    EXPECT_EQ(table.find('.'), std::string::npos) << "a point in a table written with commas";
}
