// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice_population.h"

#include <algorithm>

namespace kubalia {

DicePopulation::DicePopulation(int count, int faces)
    : cells_(static_cast<std::size_t>(count), 0)
    , faces_(faces)
{
}

void DicePopulation::reset()
{
    std::fill(cells_.begin(), cells_.end(), std::int16_t{0});
    removed_ = 0;
}

int DicePopulation::throwAll(Random& rng)
{
    int removedNow = 0;
    for (auto& cell : cells_) {
        if (cell >= faces_)
            continue;
        const int face = rng.nextFace(faces_);
        cell = static_cast<std::int16_t>(face);
        removedNow += face == faces_;
    }
    removed_ += removedNow;
    return removedNow;
}

} // namespace kubalia
