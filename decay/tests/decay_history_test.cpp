// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_game.h"
#include "decay_history.h"
#include "text_lines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kubalia;

// The history follows the counters the windows show, throw by throw, and the
// table reads it back from throw 0 to the last throw; a reset forgets it.
TEST(DecayHistory, SeededGameTableMatchesTheCountersAtEveryThrow)
{
    Module1 shared;
    Random rng(7);
    rng.setClock([] { return std::uint64_t{1'700'000'000'000'000'000}; });
    DecayGame game({.dice = 200, .reseedEachThrow = true, .markerLimit = 43, .throwLimit = 0}, shared, rng);
    game.reset();

    std::vector<std::string> expected = {"Lancer\tDés restants\tNombre de 6 à ce lancer", "0\t200\t0"};
    while (game.canThrow()) {
        game.throwDice();
        expected.push_back(std::to_string(shared.NbLancer) + '\t' + std::to_string(game.diceLeft()) + '\t'
                           + std::to_string(shared.Nb6DernierLancer));
    }
    ASSERT_GT(shared.NbLancer, 5);
    EXPECT_EQ(game.history().lastThrow(), shared.NbLancer);
    const std::string table = decayTable(game.history());
    EXPECT_EQ(lines(table), expected);
    EXPECT_EQ(table.back(), '\n');
    EXPECT_EQ(expected.back().substr(expected.back().find('\t') + 1, 2), "0\t"); // the last row: no die left

    game.reset();
    EXPECT_EQ(lines(decayTable(game.history())),
              (std::vector<std::string>{"Lancer\tDés restants\tNombre de 6 à ce lancer", "0\t200\t0"}));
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
