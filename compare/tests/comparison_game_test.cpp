// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison_chart.h"
#include "comparison_game.h"

#include "fixed_clock_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace kubalia;

namespace {

// Checks the comparison game's rules and its chart geometry without opening a window. Seeded
// generators with a fixed clock make throws repeatable, so a game can be compared die by die with
// a plain reference that draws in the same order. Game and test share one Module1, whose counters
// are read back after a throw, so reset() must run before they mean anything. Later tests follow
// small populations to the throw limit and to exhaustion, then pin tick, label and marker
// coordinates in twips.
int holding(const DicePopulation& dice, int face)
{
    const auto cells = dice.cells();
    return static_cast<int>(std::count(cells.begin(), cells.end(), face));
}

// The throw done the naive way, one scalar draw per die still in play.
struct ReferenceThrow {
    // Cells start at 0, a face no draw gives, so every die counts as in play before the first
    // throw. nb6 and nb10 are running totals over the whole game.
    std::vector<std::int16_t> six, ten;
    int nb6 = 0, nb10 = 0;

    explicit ReferenceThrow(int dice) : six(static_cast<std::size_t>(dice)), ten(static_cast<std::size_t>(dice)) {}

    // Plays one population in cell order; a cell already at the top face is skipped and costs no
    // draw. With faces = 6, cells {0, 6, 3} and draws 6 then 2 become {6, 6, 2} and the result is
    // 1, the dice newly removed.
    static int pass(std::vector<std::int16_t>& cells, int faces, Random& rng)
    {
        int removed = 0;
        for (auto& cell : cells) {
            if (cell < faces) {
                cell = static_cast<std::int16_t>(rng.nextFace(faces));
                removed += cell == faces;
            }
        }
        return removed;
    }
    void throwOnce(Random& rng)
    {
        // Reseeding comes first and the six-face dice draw before the ten-face ones; another order
        // would hand the dice different values from the same sequence.
        rng.reseedFromClock();
        nb6 += pass(six, 6, rng);
        nb10 += pass(ten, 10, rng);
    }
};

bool sameCells(const DicePopulation& dice, const std::vector<std::int16_t>& expected)
{
    // std::equal: the browser build's standard library has no std::ranges::equal.
    const auto cells = dice.cells();
    // The four-iterator form also returns false when the lengths differ.
    return std::equal(cells.begin(), cells.end(), expected.begin(), expected.end());
}

} // namespace

struct SeededRun {
    int dice;
    int throws;
    std::uint64_t seed;
    friend std::ostream& operator<<(std::ostream& out, const SeededRun& run)
    {
        return out << run.dice << " dice, " << run.throws << " throws, seed " << run.seed;
    }
};

class ComparisonSeededTest : public testing::TestWithParam<SeededRun> {};

TEST_P(ComparisonSeededTest, ThrowsMatchTheGeneratorsSequence)
{
    const SeededRun run = GetParam();
    Module1 shared;
    // Non-zero counters show that reset() clears them: without that, the first comparison with t =
    // 1 would fail.
    shared.Nb6 = 12; // left over by another window
    shared.Nb10 = 34;
    shared.NbLancer = 56;
    Random rng = fixedClockRandom(run.seed);
    Random referenceRng = fixedClockRandom(run.seed);
    ComparisonGame game(shared, rng, run.dice);
    game.reset();
    ReferenceThrow reference(run.dice);

    for (int t = 1; t <= run.throws; ++t) {
        game.throwDice();
        reference.throwOnce(referenceRng);
        ASSERT_EQ(shared.NbLancer, t);
        ASSERT_EQ(shared.Nb6, reference.nb6) << "throw " << t;
        ASSERT_EQ(shared.Nb10, reference.nb10) << "throw " << t;
        ASSERT_TRUE(sameCells(game.sixFace(), reference.six)) << "six-face dice differ at throw " << t;
        ASSERT_TRUE(sameCells(game.tenFace(), reference.ten)) << "ten-face dice differ at throw " << t;
    }
    // Equal faces alone would miss a surplus draw at the end of the last throw; the next value
    // from both generators shows it.
    EXPECT_EQ(rng.nextBits(), referenceRng.nextBits()) << "the throws drew a different number of values";
}

// The dice count becomes the test name (dice33), so each run added here needs a different count.
INSTANTIATE_TEST_SUITE_P(Populations, ComparisonSeededTest,
                         testing::Values(SeededRun{1000, 4, 7}, SeededRun{1000000, 2, 2024}, SeededRun{33, 12, 5}),
                         [](const auto& info) { return "dice" + std::to_string(info.param.dice); });

TEST(ComparisonGame, RemovedDiceStayOutUntilReset)
{
    Module1 shared;
    Random rng = fixedClockRandom(3);
    ComparisonGame game(shared, rng, 400);
    game.reset();
    // six and ten hold the faces from the previous throw, so a die that had reached its top face
    // can be checked for staying there.
    std::vector<std::int16_t> six(400), ten(400);
    int lastNb6 = 0, lastNb10 = 0, throws = 0;
    while (game.canThrow()) {
        game.throwDice();
        ++throws;
        for (std::size_t k = 0; k < six.size(); ++k) {
            const std::int16_t s = game.sixFace().cells()[k], d = game.tenFace().cells()[k];
            if (six[k] == 6) {
                ASSERT_EQ(s, 6) << "a six-face die out of play was thrown again";
            }
            if (ten[k] == 10) {
                ASSERT_EQ(d, 10) << "a ten-face die out of play was thrown again";
            }
            ASSERT_TRUE(s >= 1 && s <= 6);
            ASSERT_TRUE(d >= 1 && d <= 10);
            six[k] = s;
            ten[k] = d;
        }
        ASSERT_EQ(shared.Nb6, holding(game.sixFace(), 6));
        ASSERT_EQ(shared.Nb10, holding(game.tenFace(), 10));
        ASSERT_GE(shared.Nb6, lastNb6);
        ASSERT_GE(shared.Nb10, lastNb10);
        lastNb6 = shared.Nb6;
        lastNb10 = shared.Nb10;
        ASSERT_EQ(shared.NbLancer, throws);
        ASSERT_EQ(game.placesMarker(), throws <= 54) << "throw " << throws; // throw 54 has the last marker
    }
    EXPECT_EQ(shared.NbLancer, 100);
    game.throwDice(); // past the limit: refused
    EXPECT_EQ(shared.NbLancer, 100);
    EXPECT_EQ(shared.Nb6, lastNb6);

    game.reset();
    EXPECT_EQ(shared.NbLancer, 0);
    EXPECT_EQ(shared.Nb6, 0);
    EXPECT_EQ(shared.Nb10, 0);
    EXPECT_EQ(holding(game.sixFace(), 0), 400);
    EXPECT_EQ(holding(game.tenFace(), 0), 400);
    EXPECT_EQ(game.sixFaceInPlay(), 400);
    EXPECT_EQ(game.tenFaceInPlay(), 400);
    EXPECT_TRUE(game.canThrow());
}

TEST(ComparisonGame, ExhaustedPopulationsOnlyAdvanceTheThrowCount)
{
    Module1 shared;
    Random rng = fixedClockRandom(11);
    ComparisonGame game(shared, rng, 4);
    game.reset();
    const ChartFrame frame =
        layOutChart(decayChart(kComparisonFullLabelOffset, kComparisonHalfLabelOffset), comparisonAxes()).frame;
    // The bound of 45 ends the loop even if a die survives, and leaves at least nine throws up to
    // 54 for the checks below.
    while (game.sixFaceInPlay() + game.tenFaceInPlay() > 0 && shared.NbLancer < 45)
        game.throwDice();
    ASSERT_EQ(game.sixFaceInPlay() + game.tenFaceInPlay(), 0) << "seed 11 no longer empties 4 dice by throw 45";

    const std::vector<std::int16_t> six(game.sixFace().cells().begin(), game.sixFace().cells().end());
    const std::vector<std::int16_t> ten(game.tenFace().cells().begin(), game.tenFace().cells().end());
    while (shared.NbLancer < 54) {
        // A copy taken before the throw and only reseeded gives the state that a throw without
        // draws must leave behind.
        Random reseededOnly = rng;
        reseededOnly.reseedFromClock();
        game.throwDice();
        ASSERT_EQ(rng.nextBits(), reseededOnly.nextBits()) << "a throw of exhausted populations drew a face";
        ASSERT_TRUE(sameCells(game.sixFace(), six));
        ASSERT_TRUE(sameCells(game.tenFace(), ten));
        ASSERT_EQ(shared.Nb6, 4);
        ASSERT_EQ(shared.Nb10, 4);
        ASSERT_TRUE(game.placesMarker());
        // One throw is (10860 - 1800) / 40 = 226.5 twips wide, so throw 54 lies at 1800 + 12231 =
        // 14031. With no dice left the crosses centre on y = 7560, the axis. These values are
        // exact in float, so plain equality works.
        const float x = 1800.0f + 226.5f * static_cast<float>(shared.NbLancer);
        // Upright: vertical stroke then horizontal; diagonal: both strokes cross at the point.
        EXPECT_EQ(game.sixFaceMarker(frame)[0], (TwipSegment{x, 7460, x, 7660}));
        EXPECT_EQ(game.sixFaceMarker(frame)[1], (TwipSegment{x - 100, 7560, x + 100, 7560}));
        EXPECT_EQ(game.tenFaceMarker(frame)[0], (TwipSegment{x + 100, 7460, x - 100, 7660}));
        EXPECT_EQ(game.tenFaceMarker(frame)[1], (TwipSegment{x - 100, 7460, x + 100, 7660}));
    }
    EXPECT_EQ(game.sixFaceMarker(frame)[0].x1, 14031.0f);
    EXPECT_EQ(game.tenFaceMarker(frame)[0].x1, 14131.0f);
    game.throwDice();
    EXPECT_EQ(shared.NbLancer, 55);
    EXPECT_FALSE(game.placesMarker());
}

TEST(ComparisonChart, SetUpPlacesTicksLabelsAndStartingCrosses)
{
    const ChartLayout layout =
        layOutChart(decayChart(kComparisonFullLabelOffset, kComparisonHalfLabelOffset), comparisonAxes());
    const ChartFrame& frame = layout.frame;
    EXPECT_EQ(frame, (ChartFrame{.xOrigine = 1800, .yOrigine = 7560, .xRepere = 10860, .yRepere = 840}));

    // Ticks divide each axis into quarters, 6720 / 4 = 1680 twips vertically and 9060 / 4 = 2265
    // horizontally, and stick out 120 twips.
    const std::pair<int, TwipSegment> ticks[] = {
        {7, {1800, 2520, 1680, 2520}},   {6, {1800, 4200, 1680, 4200}},   {5, {1800, 5880, 1680, 5880}},
        {11, {8595, 7560, 8595, 7680}}, {12, {6330, 7560, 6330, 7680}}, {13, {4065, 7560, 4065, 7680}},
    };
    for (const auto& [line, at] : ticks)
        EXPECT_EQ(layout.tick(line), at) << "Line1(" << line << ")";
    // Labels 0 to 2 start 240 twips above their level, for example 4200 - 240 = 3960; labels 5 to
    // 8 start 220 twips left of their mark, for example 8595 - 220 = 8375.
    const std::pair<int, TwipPoint> labels[] = {
        {0, {1200, 7320}}, {1, {100, 600}},    {2, {300, 3960}},   {5, {10640, 7680}},
        {6, {8375, 7680}}, {7, {6110, 7680}}, {8, {3845, 7680}}, {9, {1690, 7680}},
    };
    for (const auto& [index, at] : labels)
        EXPECT_EQ(layout.label(index), at) << "Label4(" << index << ")";

    Module1 shared;
    Random rng(1);
    ComparisonGame game(shared, rng, ComparisonGame::kDice);
    game.reset();
    EXPECT_EQ(startCross(frame)[0], (TwipSegment{1700, 840, 1900, 840}));
    EXPECT_EQ(startCross(frame)[1], (TwipSegment{1800, 740, 1800, 940}));
    EXPECT_EQ(game.tenFaceStartMarker(frame)[0], (TwipSegment{1900, 740, 1700, 940}));
    EXPECT_EQ(game.tenFaceStartMarker(frame)[1], (TwipSegment{1700, 740, 1900, 940}));
    EXPECT_EQ(decayX(frame, 1), 2026.5f);
    EXPECT_EQ(decayX(frame, 40), 10860.0f);
    // decayY takes dice removed, not dice left: 500000 of a million gives 840 + 3360 = 4200, half
    // way down.
    EXPECT_EQ(decayY(frame, 500000, ComparisonGame::kDice), 4200.0f);
    EXPECT_EQ(decayY(frame, ComparisonGame::kDice, ComparisonGame::kDice), 7560.0f);
}
