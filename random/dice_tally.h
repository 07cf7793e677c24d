// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "random.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kubalia {

// When a die leaves play: on the highest face of a k-face die (p = 1/k, the
// decay windows' "6"), or with a probability p typed as such. Either way a
// die leaves on the highest of the 2^32 uniforms it may draw: the face rule
// floor(k u) + 1 = k holds for the top floor(2^32 / k) of them, and a typed p
// takes the top round(p 2^32).
class LeavingRule {
public:
    // From 2 to 32767 faces; any other count is the program's fault
    // (std::invalid_argument, caught nowhere).
    static LeavingRule onFace(int faces);
    // A probability as a teacher types it: none unless 0 < p <= 1, so that
    // the window says so and changes nothing.
    static std::optional<LeavingRule> withProbability(double p);

    // The die's faces, 0 for a rule given as a probability.
    int faces() const { return faces_; }
    // The uniforms at or above this one make the die leave.
    std::uint64_t threshold() const { return threshold_; }
    // The exact probability of leaving on one throw.
    double probability() const;

private:
    LeavingRule(int faces, std::uint64_t threshold) : faces_(faces), threshold_(threshold) {}
    int faces_;
    std::uint64_t threshold_;
};

// Dice thrown for how many leave, with no die array: what a run of many
// whole games needs. A throw of n dice in play draws n uniforms, as many and
// in the order DicePopulation::throwAll draws them for its n dice in play,
// and a die leaves on the same uniforms, through the same face loops for a
// k-face die; so on the same generator a game loses the same count at every
// throw as the window's game.
class DiceTally {
public:
    explicit DiceTally(LeavingRule rule);

    const LeavingRule& rule() const { return rule_; }
    // Throws `inPlay` dice once; returns how many left play. The face loops
    // run on the generator's path.
    int throwDice(Random& rng, int inPlay) { return throwDice(rng, inPlay, rng.path()); }
    // The same with the face loops on a given path (an unsupported one: the scalar loops).
    int throwDice(Random& rng, int inPlay, SimdPath path);

private:
    LeavingRule rule_;
    std::vector<std::uint32_t> bits_;
    std::vector<std::int16_t> faces_;
};

} // namespace kubalia
