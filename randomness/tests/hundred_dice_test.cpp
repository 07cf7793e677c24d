// SPDX-License-Identifier: GPL-3.0-or-later
#include "hundred_dice.h"

#include "fixed_clock_random.h"

#include <gtest/gtest.h>

using namespace kubalia;

namespace {

// NbObtenu must be the board counted by face.
void expectCountsMatchTheBoard(const HundredDice& dice)
{
    // Tallied through face() alone, so the comparison with nbObtenu() below sets two separate
    // sources side by side.
    std::array<int, 6> counted{};
    for (int die = 1; die <= HundredDice::kDice; ++die) {
        const int face = dice.face(die);
        // The range check must come before the tally: a face of 0, as on an empty board, would
        // index outside the array.
        ASSERT_TRUE(face >= 1 && face <= 6) << "die " << die;
        ++counted[static_cast<std::size_t>(face - 1)];
        EXPECT_EQ(dice.cell(die), face == 6 ? HundredDiceCell::Six : HundredDiceCell::Plain);
    }
    int sum = 0;
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(dice.nbObtenu(face), counted[static_cast<std::size_t>(face - 1)]) << "face " << face;
        sum += dice.nbObtenu(face);
    }
    EXPECT_EQ(sum, 100);
}

} // namespace

TEST(HundredDice, LoadClearsTheBoardAndNb6)
{
    Module1 shared;
    shared.Nb6 = 17; // left by a decay window
    shared.NbLancer = 4;
    Random rng(3);
    HundredDice dice(shared, rng);
    // Fills the board first, so that the zeros checked below come from load() and not from a board
    // that was never thrown.
    dice.throwDice();
    dice.load();
    EXPECT_EQ(shared.Nb6, 0);
    EXPECT_EQ(shared.NbLancer, 4) << "this window keeps no throw counter";
    for (int die = 1; die <= 100; ++die) {
        EXPECT_EQ(dice.face(die), 0);
        EXPECT_EQ(dice.cell(die), HundredDiceCell::Empty);
    }
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(dice.nbObtenu(face), 0);
}

TEST(HundredDice, ThrowDrawsDiceInOrderAfterOneReseed)
{
    Module1 shared;
    int reseeds = 0;
    Random rng = fixedClockRandom(44, &reseeds);
    // Same seed and clock as rng: it predicts the faces as long as both make the same calls in the
    // same order.
    Random reference = fixedClockRandom(44);
    HundredDice dice(shared, rng);
    dice.load();
    dice.throwDice();
    EXPECT_EQ(reseeds, 1);

    // Mirrors the single reseed of throwDice(). One extra draw or reseed there would shift the
    // faces compared below.
    reference.reseedFromClock();
    for (int die = 1; die <= 100; ++die)
        ASSERT_EQ(dice.face(die), reference.nextFace(6)) << "die " << die;
    expectCountsMatchTheBoard(dice);
    EXPECT_EQ(shared.Nb6, 0) << "the throw leaves Nb6 alone";
}

TEST(HundredDice, EachThrowCountsOnlyItself)
{
    Module1 shared;
    int reseeds = 0;
    Random rng = fixedClockRandom(45, &reseeds);
    HundredDice dice(shared, rng);
    dice.load();
    for (int round = 1; round <= 3; ++round) {
        dice.throwDice();
        // One reseed for each throw so far, and none from load().
        EXPECT_EQ(reseeds, round);
        expectCountsMatchTheBoard(dice);
    }
}
