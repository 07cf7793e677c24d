// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_game.h"

namespace kubalia {

// Leaves the shared counters as they are, so reset() must run before the first throw.
DecayGame::DecayGame(DecayRules rules, Module1& shared, Random& rng)
    : rules_(rules)
    , shared_(shared)
    , rng_(rng)
    , dice_(rules.dice, rules.faces)
{
    history_.restart(rules_.dice);
}

void DecayGame::reset()
{
    shared_.Nb6 = 0;
    shared_.NbLancer = 0;
    dice_.reset();
    history_.restart(rules_.dice);
}

void DecayGame::throwDice()
{
    shared_.NbLancer += 1;
    shared_.Nb6DernierLancer = 0;
    if (rules_.reseedEachThrow)
        rng_.reseedFromClock();
    const int removed = dice_.throwAll(rng_);
    shared_.Nb6 += removed;
    shared_.Nb6DernierLancer = removed;
    // Recorded once Nb6 is raised, as diceLeft() subtracts it: 30 removed from 200 records 170.
    history_.record(diceLeft());
}

} // namespace kubalia
