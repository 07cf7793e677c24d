// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_frequencies.h"

#include "hundred_dice.h"

namespace kubalia {

// Adds a throw's six face counts to running totals and to the number of dice, which frequency()
// divides by, giving 0 while nothing was thrown.
void FaceFrequencies::add(const HundredDice& dice)
{
    for (int face = 1; face <= 6; ++face) {
        counts_[static_cast<std::size_t>(face - 1)] += dice.nbObtenu(face);
        dice_ += dice.nbObtenu(face);
    }
    ++throws_;
}

double FaceFrequencies::frequency(int face) const
{
    return dice_ == 0 ? 0.0 : static_cast<double>(count(face)) / static_cast<double>(dice_);
}

} // namespace kubalia
