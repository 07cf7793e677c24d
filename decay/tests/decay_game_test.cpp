// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_game.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kubalia;

namespace {

int sixesOnBoard(const DecayGame& game)
{
    const auto cells = game.dice().cells();
    return static_cast<int>(std::count(cells.begin(), cells.end(), 6));
}

Random fixedClockRandom(std::uint64_t seed)
{
    Random rng(seed);
    rng.setClock([] { return std::uint64_t{1'700'000'000'000'000'000}; });
    return rng;
}

} // namespace

class DecayGameTest : public testing::TestWithParam<DecayRules> {};

TEST_P(DecayGameTest, CountersMatchTheBoardAtEveryThrow)
{
    const DecayRules rules = GetParam();
    Module1 shared;
    shared.Nb6 = 17; // left over by another window
    Random rng = fixedClockRandom(12);
    DecayGame game(rules, shared, rng);
    game.reset();
    ASSERT_EQ(shared.Nb6, 0);
    ASSERT_EQ(shared.NbLancer, 0);

    std::vector<std::int16_t> before(game.dice().cells().begin(), game.dice().cells().end());
    while (game.canThrow()) {
        const int inPlay = game.diceLeft();
        game.throwDice();
        const auto cells = game.dice().cells();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (before[k] == 6)
                ASSERT_EQ(cells[k], 6) << "a removed die was thrown again";
            else
                ASSERT_TRUE(cells[k] >= 1 && cells[k] <= 6);
        }
        before.assign(cells.begin(), cells.end());
        ASSERT_EQ(shared.Nb6, sixesOnBoard(game));
        ASSERT_LE(shared.Nb6DernierLancer, inPlay);
        ASSERT_EQ(game.diceBeforeLastThrow() - shared.Nb6DernierLancer, game.diceLeft());
        ASSERT_EQ(game.placesMarker(), shared.NbLancer < rules.markerLimit);
    }
    if (rules.throwLimit > 0 && !game.over())
        EXPECT_EQ(shared.NbLancer, rules.throwLimit);
    else
        EXPECT_TRUE(game.over());
}

INSTANTIATE_TEST_SUITE_P(Windows, DecayGameTest,
                         testing::Values(DecayRules{200, true, 43, 0}, DecayRules{1000, false, 43, 0},
                                         DecayRules{1000000, true, 55, 100}));

TEST(DecayGame, SeededThrowGivesTheGeneratorsFaces)
{
    Module1 shared;
    Random rng = fixedClockRandom(99);
    Random reference = fixedClockRandom(99);
    DecayGame game({200, true, 43, 0}, shared, rng);
    game.reset();
    game.throwDice();

    reference.reseedFromClock();
    int sixes = 0;
    for (int die = 1; die <= 200; ++die) {
        const int face = reference.nextFace(6);
        sixes += face == 6;
        ASSERT_EQ(game.dice().face(die), face) << "die " << die;
    }
    EXPECT_EQ(shared.Nb6, sixes);
    EXPECT_EQ(shared.Nb6DernierLancer, sixes);
    EXPECT_EQ(shared.NbLancer, 1);
}

TEST(DecayGame, ThousandDiceContinueTheGeneratorWithoutReseeding)
{
    Module1 shared;
    Random rng(5);
    rng.setClock([]() -> std::uint64_t { ADD_FAILURE() << "the 1000-dice throw read the clock"; return 0; });
    Random reference(5);
    DecayGame game({1000, false, 43, 0}, shared, rng);
    game.reset();
    game.throwDice();
    for (int die = 1; die <= 1000; ++die)
        ASSERT_EQ(game.dice().face(die), reference.nextFace(6));
}

TEST(DecayGame, ResetStartsAgain)
{
    Module1 shared;
    Random rng(8);
    DecayGame game({200, true, 43, 0}, shared, rng);
    game.reset();
    for (int i = 0; i < 5; ++i)
        game.throwDice();
    const int last = shared.Nb6DernierLancer;
    game.reset();
    EXPECT_EQ(shared.Nb6, 0);
    EXPECT_EQ(shared.NbLancer, 0);
    EXPECT_EQ(shared.Nb6DernierLancer, last); // not reset: hidden until the next throw sets it
    EXPECT_EQ(sixesOnBoard(game), 0);
    EXPECT_EQ(game.dice().face(1), 0);
    EXPECT_TRUE(game.canThrow());
}
