// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_game.h"

#include "fixed_clock_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace kubalia;

namespace {

// Plays dice games straight through DecayGame, without a window, and compares its counters and
// cells with values worked out separately. Each test gives the game its own Module1 and Random:
// the throw and six counters come back through the Module1, the faces through game.dice(). reset()
// precedes the first throw, because it clears the counters and the board. A cell that shows 6 is a
// removed die and keeps its 6, so counting the sixes on the board gives the running total that Nb6
// must hold.
int sixesOnBoard(const DecayGame& game)
{
    const auto cells = game.dice().cells();
    return static_cast<int>(std::count(cells.begin(), cells.end(), 6));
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

    // A copy rather than a view, because the next throw changes the board and the test needs the
    // faces from before it.
    std::vector<std::int16_t> before(game.dice().cells().begin(), game.dice().cells().end());
    while (game.canThrow()) {
        game.throwDice();
        const auto cells = game.dice().cells();
        // Both counts come from the board alone. If 200 dice are in play and 33 show a new 6, the
        // game must report 200 before the throw, 33 sixes and 167 left.
        int inPlayBefore = 0, newSixes = 0;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (before[k] == 6) {
                ASSERT_EQ(cells[k], 6) << "a removed die was thrown again";
            } else {
                // A die in play must get a real face; 0 marks one that has not been thrown since
                // the reset.
                ASSERT_TRUE(cells[k] >= 1 && cells[k] <= 6);
                ++inPlayBefore;
                newSixes += cells[k] == 6;
            }
        }
        before.assign(cells.begin(), cells.end());
        ASSERT_EQ(shared.Nb6, sixesOnBoard(game));
        ASSERT_EQ(shared.Nb6DernierLancer, newSixes);
        ASSERT_EQ(game.diceBeforeLastThrow(), inPlayBefore);
        ASSERT_EQ(game.diceLeft(), inPlayBefore - newSixes);
    }
    // The loop can end for two reasons: no dice left, or the throw limit reached. A throwLimit of
    // 0 means no limit, so such a game must end empty, as must one that loses its last die before
    // or on the limit.
    if (rules.throwLimit > 0 && !game.over())
        EXPECT_EQ(shared.NbLancer, rules.throwLimit);
    else
        EXPECT_TRUE(game.over());
}

INSTANTIATE_TEST_SUITE_P(Windows, DecayGameTest,
                         testing::Values(k200DiceRules, k1000DiceRules, kMillionDiceRules));

// One rule set with the label that a failing case prints.
struct SeededCase {
    const char* name;
    DecayRules rules;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SeededCase; otherwise a failure would print the raw bytes of the struct.
void PrintTo(const SeededCase& c, std::ostream* os) { *os << c.name; }

class SeededThrowTest : public testing::TestWithParam<SeededCase> {};

// Two throws against the throw as it reads, from a generator in the same
// state: the 200- and million-dice games re-seed from the clock before each
// throw, the 1000-dice game continues the generator and never reads the clock.
TEST_P(SeededThrowTest, ThrowsGiveTheGeneratorsFaces)
{
    const DecayRules rules = GetParam().rules;
    int clockReads = 0;
    Random rng = fixedClockRandom(99, &clockReads);
    // Same seed as the game's generator but no counter, so clockReads counts only what the game
    // itself reads.
    Random reference = fixedClockRandom(99);
    Module1 shared;
    DecayGame game(rules, shared, rng);
    game.reset();

    std::vector<std::int16_t> expected(static_cast<std::size_t>(rules.dice), 0);
    int removed = 0;
    for (int throwNumber = 1; throwNumber <= 2; ++throwNumber) {
        game.throwDice();
        if (rules.reseedEachThrow)
            reference.reseedFromClock();
        int sixes = 0;
        for (auto& cell : expected) {
            // A removed die takes no draw. If the first cell shows 6 after throw 1, the first draw
            // of throw 2 belongs to the second cell; drawing for it anyway would shift all the
            // faces that follow.
            if (cell == 6)
                continue;
            cell = static_cast<std::int16_t>(reference.nextFace(6));
            sixes += cell == 6;
        }
        removed += sixes;
        const auto cells = game.dice().cells();
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), cells.begin())) << "throw " << throwNumber;
        EXPECT_EQ(shared.NbLancer, throwNumber);
        EXPECT_EQ(shared.Nb6DernierLancer, sixes);
        EXPECT_EQ(shared.Nb6, removed);
        EXPECT_EQ(game.diceLeft(), rules.dice - removed);
    }
    EXPECT_EQ(clockReads, rules.reseedEachThrow ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, SeededThrowTest,
                         testing::Values(SeededCase{"200 dice", k200DiceRules},
                                         SeededCase{"1000 dice", k1000DiceRules},
                                         SeededCase{"a million dice", kMillionDiceRules}));

// The windows draw a marker for throw 0 and each throw up to one before the
// limit: throw 42 of the 200- and 1000-dice games, throw 54 of the million.
TEST(DecayGame, MarkersStopAfterTheLastMarkedThrow)
{
    const struct {
        int markerLimit;
        int lastMarked;
    } cases[] = {{43, 42}, {55, 54}};
    for (const auto& c : cases) {
        Module1 shared;
        Random rng = fixedClockRandom(3);
        // Enough dice that the game outlasts the markers.
        DecayGame game({.dice = 1000000, .reseedEachThrow = false, .markerLimit = c.markerLimit, .throwLimit = 0},
                       shared, rng);
        game.reset();
        EXPECT_TRUE(game.placesMarker()) << "throw 0, limit " << c.markerLimit;
        // Goes one throw past the last marker to see both sides of the limit: with 43, throw 42
        // still places a marker and throw 43 does not.
        for (int t = 1; t <= c.lastMarked + 1; ++t) {
            game.throwDice();
            const bool expected = t <= c.lastMarked;
            ASSERT_EQ(game.placesMarker(), expected) << "throw " << t << ", limit " << c.markerLimit;
        }
    }
}

TEST(DecayGame, ResetStartsAgain)
{
    Module1 shared;
    Random rng(8);
    DecayGame game(k200DiceRules, shared, rng);
    game.reset();
    for (int i = 0; i < 5; ++i)
        game.throwDice();
    // Read before the reset, since the test expects this one counter to survive it.
    const int last = shared.Nb6DernierLancer;
    game.reset();
    EXPECT_EQ(shared.Nb6, 0);
    EXPECT_EQ(shared.NbLancer, 0);
    EXPECT_EQ(shared.Nb6DernierLancer, last); // not reset: hidden until the next throw sets it
    EXPECT_EQ(sixesOnBoard(game), 0);
    EXPECT_EQ(game.dice().face(1), 0);
    EXPECT_TRUE(game.canThrow());
}
