// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dice_tally.h"
#include "random.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kubalia {

// M whole games of N0 dice, played one throw at a time in bounded slices so
// that a window can show its progress and stop between two slices. Game g
// (from 0) is played by the program's generator seeded with seed + g, its
// dice thrown as the window's game throws them (DiceTally), each to its end
// (no die left); what is kept of it is its measured half-life.
class RepeatedGames {
public:
    RepeatedGames(int dice, LeavingRule rule, int games, std::uint64_t seed);

    // The generator's path and the face loops' (tests and the benchmark).
    void setPath(SimdPath path);

    // Plays on, whole throws, until at least `draws` dice have been thrown
    // in this call or every game is over (at least one throw, if any is
    // left). Returns whether every game is over.
    bool advance(std::int64_t draws);
    bool done() const { return played() == games_; }

    int dice() const { return dice_; }
    int games() const { return games_; }
    const LeavingRule& rule() const { return tally_.rule(); }
    int played() const { return static_cast<int>(halfLives_.size()); }
    // The measured half-life (measuredHalfLife) of each game played, in order.
    std::span<const double> halfLives() const { return halfLives_; }
    // Dice thrown so far, one per die in play at each throw.
    std::int64_t diceThrown() const { return thrown_; }
    // The dice a whole run throws on average: N0 / p per game.
    double expectedDraws() const;

private:
    void startGame();

    int dice_;
    int games_;
    std::uint64_t seed_;
    DiceTally tally_;
    Random rng_;
    std::vector<std::int32_t> left_; // the game under way, throw 0 first
    std::vector<double> halfLives_;
    std::int64_t thrown_ = 0;
};

} // namespace kubalia
