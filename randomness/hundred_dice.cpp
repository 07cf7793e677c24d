// SPDX-License-Identifier: GPL-3.0-or-later
#include "hundred_dice.h"

namespace kubalia {

// Throws the hundred dice and keeps only the last throw, with faces and counts rewritten together
// so that they agree.
HundredDice::HundredDice(Module1& shared, Random& rng)
    : shared_(shared)
    , rng_(rng)
{
}

void HundredDice::load()
{
    shared_.Nb6 = 0;
    clear();
}

void HundredDice::clear()
{
    tabDes_.fill(0);
    nbObtenu_.fill(0);
}

void HundredDice::throwDice()
{
    rng_.reseedFromClock();
    // The counts are incremented and so need zeroing, while each face is simply overwritten. A 6
    // is counted in slot 5.
    nbObtenu_.fill(0);
    for (std::int16_t& die : tabDes_) {
        const int face = rng_.nextFace(6);
        die = static_cast<std::int16_t>(face);
        ++nbObtenu_[static_cast<std::size_t>(face - 1)];
    }
}

HundredDiceCell HundredDice::cell(int die) const
{
    switch (face(die)) {
    // 0 marks a die not thrown since clear().
    case 0:
        return HundredDiceCell::Empty;
    case 6:
        return HundredDiceCell::Six;
    default:
        return HundredDiceCell::Plain;
    }
}

} // namespace kubalia
