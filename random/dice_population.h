// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "random.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kubalia {

// A population of k-face dice (the die array `TabDes`): one 16-bit cell per
// die, 0 = not thrown yet, otherwise the face of its last throw. A die that
// shows the removal face k is out of play for good until reset.
class DicePopulation {
public:
    DicePopulation(int count, int faces);

    void reset();
    // Throws every die still in play once, in increasing order of die number,
    // drawing one uniform per die; returns how many showed the removal face.
    int throwAll(Random& rng);

    int count() const { return static_cast<int>(cells_.size()); }
    int faces() const { return faces_; }
    int removed() const { return removed_; }
    int inPlay() const { return count() - removed_; }
    // Die numbered from 1, as the windows number them.
    std::int16_t face(int die) const { return cells_[static_cast<std::size_t>(die - 1)]; }
    std::span<const std::int16_t> cells() const { return cells_; }

private:
    std::vector<std::int16_t> cells_;
    int faces_;
    int removed_ = 0;
};

} // namespace kubalia
