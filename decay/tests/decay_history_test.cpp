// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_game.h"
#include "decay_history.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kubalia;

// A game of ten dice worked out by hand: 2 sixes at the first throw, none
// at the second, then 3, 4 and the last die. The table lists every throw
// from 0, the dice left and the sixes of that throw.
TEST(DecayHistory, HandWorkedGameTable)
{
    DecayHistory history;
    history.restart(10);
    for (const int left : {8, 8, 5, 1, 0})
        history.record(left);
    EXPECT_EQ(history.lastThrow(), 5);
    EXPECT_EQ(decayTable(history), "Lancer\tDés restants\tNombre de 6 à ce lancer\n"
                                   "0\t10\t0\n"
                                   "1\t8\t2\n"
                                   "2\t8\t0\n"
                                   "3\t5\t3\n"
                                   "4\t1\t4\n"
                                   "5\t0\t1\n");
    history.restart(3);
    EXPECT_EQ(decayTable(history), "Lancer\tDés restants\tNombre de 6 à ce lancer\n0\t3\t0\n");
}

// The history of a whole seeded game says what the windows' counters said
// after each throw (dice left, sixes of the throw); every die leaves once,
// and a reset forgets the game.
TEST(DecayHistory, SeededGameFollowsTheCountersAtEveryThrow)
{
    Module1 shared;
    Random rng(7);
    rng.setClock([] { return std::uint64_t{1'700'000'000'000'000'000}; });
    DecayGame game({.dice = 200, .reseedEachThrow = true, .markerLimit = 43, .throwLimit = 0}, shared, rng);
    game.reset();

    std::vector<int> left{200};
    std::vector<int> sixes{0};
    while (game.canThrow()) {
        game.throwDice();
        left.push_back(game.diceLeft());
        sixes.push_back(shared.Nb6DernierLancer);
    }
    const DecayHistory& history = game.history();
    ASSERT_GT(shared.NbLancer, 5);
    ASSERT_EQ(history.lastThrow(), shared.NbLancer);
    int removed = 0;
    for (int t = 0; t <= history.lastThrow(); ++t) {
        EXPECT_EQ(history.diceLeft(t), left[std::size_t(t)]) << "throw " << t;
        EXPECT_EQ(history.removedAt(t), sixes[std::size_t(t)]) << "throw " << t;
        removed += history.removedAt(t);
    }
    EXPECT_EQ(removed, 200);
    EXPECT_EQ(history.diceLeft(history.lastThrow()), 0);

    game.reset();
    EXPECT_EQ(game.history().lastThrow(), 0);
    EXPECT_EQ(game.history().diceLeft(0), 200);
}

TEST(DecayHistory, ComparisonTableStopsAtTheThrowBothPopulationsFinished)
{
    DecayHistory six, ten;
    six.restart(100);
    ten.restart(100);
    six.record(80);
    ten.record(91);
    six.record(70); // the six-face pass of throw 2 is done, not yet the ten-face one
    EXPECT_EQ(comparisonTable(six, ten),
              "Lancer\tDés à 6 faces restants\tDés à 10 faces restants\n0\t100\t100\n1\t80\t91\n");
}
