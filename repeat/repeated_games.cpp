// SPDX-License-Identifier: GPL-3.0-or-later
#include "repeated_games.h"

#include "decay_lesson.h"

#include <stdexcept>

namespace kubalia {

// Plays the games one after another, keeping a single half-life from each. The constructor readies
// the first game, then advance() throws the dice in slices, and each game's end readies the next
// through startGame().
RepeatedGames::RepeatedGames(int dice, LeavingRule rule, int games, std::uint64_t seed)
    : dice_(dice)
    , games_(games)
    , seed_(seed)
    , tally_(rule)
    , rng_(seed)
{
    if (dice < 1 || games < 0)
        throw std::invalid_argument("repeated games need at least one die and no negative count of games");
    halfLives_.reserve(static_cast<std::size_t>(games));
    if (games_ > 0)
        startGame();
}

void RepeatedGames::setPath(SimdPath path)
{
    rng_.setPath(path);
}

void RepeatedGames::startGame()
{
    // Must follow the push onto halfLives_, since played() is the index of the starting game: with
    // seed 7, game 2 gets 9.
    rng_.seed(seed_ + static_cast<std::uint64_t>(played()));
    left_.assign(1, dice_);
}

bool RepeatedGames::advance(std::int64_t draws)
{
    std::int64_t thrownNow = 0;
    // Checked between throws, so a slice can overshoot: draws = 1 with 5 dice throws all 5.
    while (!done() && (thrownNow == 0 || thrownNow < draws)) {
        const int inPlay = left_.back();
        const int removed = tally_.throwDice(rng_, inPlay);
        thrownNow += inPlay;
        left_.push_back(inPlay - removed);
        if (left_.back() > 0)
            continue;
        // A game that ends has crossed half its dice: the half-life is there.
        halfLives_.push_back(*measuredHalfLife(left_));
        if (!done())
            startGame();
    }
    thrown_ += thrownNow;
    return done();
}

double RepeatedGames::expectedDraws() const
{
    // A die takes 1/p throws on average to leave.
    return static_cast<double>(dice_) * games_ / tally_.rule().probability();
}

} // namespace kubalia
