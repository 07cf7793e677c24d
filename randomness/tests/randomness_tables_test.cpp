// SPDX-License-Identifier: GPL-3.0-or-later
#include "hundred_dice.h"
#include "one_die_game.h"
#include "randomness_tables.h"
#include "sixes_chart.h"

#include "fixed_clock_random.h"
#include "text_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace kubalia;

// Checks the tab-separated tables built from the hundred dice, the sixes chart and the one-die
// game. Each test drives its object with a generator from fixedClockRandom, then splits the
// table's text into rows. Where the faces are random, a second generator made with the same
// argument repeats the object's draws in the same order, and its own counts serve as the expected
// values. One draw more or less, or a missed re-seed, would put the two out of step.
TEST(RandomnessTables, HundredDiceGivesEveryFaceInDieOrderThenTheCounts)
{
    Module1 shared;
    Random rng = fixedClockRandom(3);
    HundredDice dice(shared, rng);
    dice.load();
    std::vector<std::string> rows = lines(hundredDiceTable(dice));
    // One heading, a hundred dice, a blank row, a second heading and six counts make 109 rows, so
    // die n is at row n and face f at row 102 + f.
    ASSERT_EQ(rows.size(), 1u + 100 + 1 + 1 + 6);
    EXPECT_EQ(rows[0], "Dé\tFace");
    EXPECT_EQ(rows[1], "1\t"); // not thrown yet

    // The throw re-seeds once, then draws the dice in order: the faces and
    // their counts come from a generator in the same state.
    Random reference = fixedClockRandom(3);
    reference.reseedFromClock();
    std::array<int, 7> counts{};
    dice.throwDice();
    rows = lines(hundredDiceTable(dice));
    for (int die = 1; die <= 100; ++die) {
        const int face = reference.nextFace(6);
        ++counts[static_cast<std::size_t>(face)];
        ASSERT_EQ(rows[static_cast<std::size_t>(die)], std::to_string(die) + '\t' + std::to_string(face));
    }
    EXPECT_EQ(rows[101], "");
    EXPECT_EQ(rows[102], "Face\tEffectif");
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(rows[static_cast<std::size_t>(102 + face)],
                  std::to_string(face) + '\t' + std::to_string(counts[static_cast<std::size_t>(face)]));
}

TEST(RandomnessTables, SixesGivesEveryClassThenTheStatisticsAsShown)
{
    Module1 shared;
    Random rng = fixedClockRandom(4);
    SixesChartMemory memory;
    SixesChart chart(shared, rng, memory);
    chart.open({});
    chart.recordThrow(12);
    chart.recordThrow(12);
    chart.recordThrow(45); // tallied as 39
    // The three statistics are passed in as finished text and come back unchanged: the throws 12,
    // 12 and 39 have a mean of 21, not 13,667.
    const std::vector<std::string> rows = lines(sixesTable(chart, {"13,667", "38,889", "6,236"}));
    ASSERT_EQ(rows.size(), 1u + 40 + 1 + 3);
    EXPECT_EQ(rows[0], "Nombre de 6\tEffectif");
    EXPECT_EQ(rows[1], "0\t0");
    // Class k is at row k + 1, after the heading.
    EXPECT_EQ(rows[13], "12\t2");
    EXPECT_EQ(rows[40], "39\t1");
    EXPECT_EQ(rows[42], "Moyenne\t13,667");
    EXPECT_EQ(rows[43], "Variance\t38,889");
    EXPECT_EQ(rows[44], "Ecart type\t6,236");
}

TEST(RandomnessTables, OneDieGivesTheCountOfEachFaceAndTheTotal)
{
    Module1 shared;
    Random rng = fixedClockRandom(5);
    OneDieGame game(shared, rng);
    game.reset({.verticalAxis = {1620, 2700, 1620, 7650}, .horizontalAxis = {11310, 7530, 1530, 7530},
                .horizontalReference = {8760, 7530, 8760, 7680}, .verticalReference = {1710, 3540, 1530, 3540}});
    // Each throw rolls ten animation faces, re-seeds, then draws the counted
    // faces: a generator in the same state gives the counts.
    Random reference = fixedClockRandom(5);
    std::array<int, 7> counts{};
    for (const bool rapid : {false, true}) { // one throw, then ten
        ASSERT_TRUE(game.startThrow(rapid));
        while (game.state() == OneDieState::Rolling)
            game.tick();
        // The animation faces are not counted but do use up draws, so the reference takes them too
        // before it re-seeds.
        for (int tick = 0; tick < 10; ++tick)
            reference.nextFace(6);
        reference.reseedFromClock();
        for (int i = 0; i < (rapid ? 10 : 1); ++i)
            ++counts[static_cast<std::size_t>(reference.nextFace(6))];
    }
    std::vector<std::string> expected = {"Face\tEffectif"};
    for (int face = 1; face <= 6; ++face)
        expected.push_back(std::to_string(face) + '\t' + std::to_string(counts[static_cast<std::size_t>(face)]));
    expected.push_back("Total\t11");
    EXPECT_EQ(lines(oneDieTable(game)), expected);
}
