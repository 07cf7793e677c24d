// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decay_history.h"
#include "dice_population.h"
#include "module1.h"
#include "random.h"

namespace kubalia {

// What sets one decay window's game apart from another's.
struct DecayRules {
    int dice = 200;
    bool reseedEachThrow = true; // the 1000-dice game continues the generator instead
    int markerLimit = 43;        // throws below this get a chart marker
    int throwLimit = 0;          // 0: no limit; otherwise no throw after this one
    int faces = 6;               // a die leaves play on its highest face
};

// The games of the three decay windows, here with the game rather than in the
// windows so that the game's own tests play exactly what the windows play.
inline constexpr DecayRules k200DiceRules{.dice = 200, .reseedEachThrow = true, .markerLimit = 43, .throwLimit = 0};
inline constexpr DecayRules k1000DiceRules{.dice = 1000, .reseedEachThrow = false, .markerLimit = 43, .throwLimit = 0};
inline constexpr DecayRules kMillionDiceRules{.dice = 1000000, .reseedEachThrow = true, .markerLimit = 55,
                                              .throwLimit = 100};

// The decay game: every throw draws each die still in play, a "6" (the
// highest face) leaves
// play for good. Counters live in the shared module, as every window reads them.
class DecayGame {
public:
    DecayGame(DecayRules rules, Module1& shared, Random& rng);

    // Nb6 and NbLancer to zero and every die back to "not thrown".
    void reset();
    // NbLancer + 1, Nb6DernierLancer from zero, one throw of the dice in play.
    void throwDice();

    const DecayRules& rules() const { return rules_; }
    const DicePopulation& dice() const { return dice_; }
    const Module1& shared() const { return shared_; }
    // Dice left after each throw since the last reset, throw 0 included.
    const DecayHistory& history() const { return history_; }
    int diceLeft() const { return rules_.dice - shared_.Nb6; }
    // a = dice in play before the last throw.
    int diceBeforeLastThrow() const { return rules_.dice - shared_.Nb6 + shared_.Nb6DernierLancer; }
    bool over() const { return shared_.Nb6 >= rules_.dice; }
    bool placesMarker() const { return shared_.NbLancer < rules_.markerLimit; }
    // Whether "lancer" is offered: dice remain and the throw limit is not reached.
    bool canThrow() const { return !over() && (rules_.throwLimit == 0 || shared_.NbLancer < rules_.throwLimit); }

private:
    DecayRules rules_;
    Module1& shared_;
    Random& rng_;
    DicePopulation dice_;
    DecayHistory history_;
};

} // namespace kubalia
