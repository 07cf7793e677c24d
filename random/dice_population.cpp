// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice_population.h"

#include "kernels.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace kubalia {
namespace {

using kernels::kBlockDice;
using kernels::kSlack;
// Once no more than 1/kListShare of the dice are in play, a throw walks the
// list of dice in play instead of every cell.
constexpr int kListShare = 8;

} // namespace

DicePopulation::DicePopulation(int count, int faces)
    : cells_(static_cast<std::size_t>(count), 0)
    , faces_(faces)
    , bits_(static_cast<std::size_t>(kBlockDice), 0)
    , thrown_(static_cast<std::size_t>(kBlockDice + kSlack), 0)
{
}

void DicePopulation::reset()
{
    std::fill(cells_.begin(), cells_.end(), std::int16_t{0});
    removed_ = 0;
    listed_ = false;
    inPlayList_.clear();
}

int DicePopulation::throwAll(Random& rng, SimdPath path)
{
    if (inPlay() == 0)
        return 0;
    const kernels::Table& k = kernels::tableFor(simdPathSupported(path) ? path : kScalarPath);
    if (!listed_ && inPlay() <= count() / kListShare)
        listDiceInPlay(k);
    const int removedNow = listed_ ? throwByList(rng, k) : throwByScan(rng, k);
    removed_ += removedNow;
    return removedNow;
}

int DicePopulation::drawFaces(Random& rng, const kernels::Table& k, int n, std::int16_t* faces)
{
    const std::span<std::uint32_t> bits(bits_.data(), static_cast<std::size_t>(n));
    rng.fillBits(bits);
    return k.facesOf(bits.data(), n, faces_, faces);
}

int DicePopulation::throwByScan(Random& rng, const kernels::Table& k)
{
    // Nothing removed yet (a first throw): every cell is in play, and the
    // faces drawn are the cells.
    const bool allInPlay = removed_ == 0;
    int removedNow = 0;
    for (int start = 0; start < count(); start += kBlockDice) {
        const int len = std::min(kBlockDice, count() - start);
        std::int16_t* block = cells_.data() + start;
        if (allInPlay) {
            removedNow += drawFaces(rng, k, len, block);
            continue;
        }
        const int drawn = k.countInPlay(block, len, faces_);
        if (drawn == 0)
            continue;
        removedNow += drawFaces(rng, k, drawn, thrown_.data());
        k.spreadFaces(block, len, faces_, thrown_.data());
    }
    return removedNow;
}

void DicePopulation::listDiceInPlay(const kernels::Table& k)
{
    // The list never grows, so its size (plus the vector slack) is fixed here until reset.
    inPlayList_.assign(static_cast<std::size_t>(inPlay() + kSlack), 0);
    [[maybe_unused]] const int listed = k.listInPlay(cells_.data(), count(), faces_, inPlayList_.data());
    assert(listed == inPlay());
    listed_ = true;
}

int DicePopulation::throwByList(Random& rng, const kernels::Table& k)
{
    // The list holds exactly the inPlay() dice in play, in increasing order.
    std::int32_t* list = inPlayList_.data();
    const int listed = inPlay();
    int removedNow = 0, kept = 0;
    for (int start = 0; start < listed; start += kBlockDice) {
        const int len = std::min(kBlockDice, listed - start);
        removedNow += drawFaces(rng, k, len, thrown_.data());
        kept += k.throwListed(cells_.data(), list + start, len, thrown_.data(), faces_, list + kept);
    }
    return removedNow;
}

} // namespace kubalia
