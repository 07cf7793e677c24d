// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "random.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kubalia {

namespace kernels {
struct Table;
}

// A population of k-face dice (the die array `TabDes`): one 16-bit cell per
// die, 0 = not thrown yet, otherwise the face of its last throw. A die that
// shows the removal face k is out of play for good until reset.
class DicePopulation {
public:
    DicePopulation(int count, int faces);

    void reset();
    // Throws every die still in play once, in increasing order of die number,
    // drawing one uniform per die; returns how many showed the removal face.
    // The throw runs on the generator's path.
    int throwAll(Random& rng) { return throwAll(rng, rng.path()); }
    // The same with the dice spread on a given path (an unsupported one runs
    // the scalar code); the generator keeps its own.
    int throwAll(Random& rng, SimdPath path);

    int count() const { return static_cast<int>(cells_.size()); }
    int faces() const { return faces_; }
    int removed() const { return removed_; }
    int inPlay() const { return count() - removed_; }
    // Die numbered from 1, as the windows number them.
    std::int16_t face(int die) const { return cells_[static_cast<std::size_t>(die - 1)]; }
    std::span<const std::int16_t> cells() const { return cells_; }

private:
    // Draws n uniforms and writes their faces to `faces`; returns how many are the removal face.
    int drawFaces(Random& rng, const kernels::Table& k, int n, std::int16_t* faces);
    int throwByScan(Random& rng, const kernels::Table& k);
    int throwByList(Random& rng, const kernels::Table& k);
    void listDiceInPlay(const kernels::Table& k);

    std::vector<std::int16_t> cells_;
    int faces_;
    int removed_ = 0;
    // Once few dice are left, the numbers (from 0) of those in play, in
    // increasing order, so a throw no longer reads the cells of removed dice.
    std::vector<std::int32_t> inPlayList_;
    bool listed_ = false;
    // The uniforms of the block being thrown, and their faces (with room to
    // read a vector past the last one).
    std::vector<std::uint32_t> bits_;
    std::vector<std::int16_t> thrown_;
};

} // namespace kubalia
