// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice_tally.h"

#include "kernels.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace kubalia {
namespace {

// Held in 64 bits because 2^32 itself, one past the largest uniform, has to be representable.
constexpr std::uint64_t kUniforms = std::uint64_t{1} << 32;

// A plain count the compiler turns into vector compares; the generator's
// steps, which cost more, run on the dispatched path.
int countAtOrAbove(const std::uint32_t* bits, int n, std::uint64_t threshold)
{
    // Narrowed to 32 bits, a threshold of 2^32 would wrap to 0 and count every die.
    if (threshold >= kUniforms)
        return 0;
    const auto bound = static_cast<std::uint32_t>(threshold);
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += bits[i] >= bound ? 1 : 0;
    return count;
}

} // namespace

LeavingRule LeavingRule::onFace(int faces)
{
    if (faces < 2 || faces > 32767)
        throw std::invalid_argument("a die has from 2 to 32767 faces");
    // For 6 faces, 2^32 / 6 rounds down to 715827882, so the threshold is 3579139414.
    return {faces, kUniforms - kUniforms / static_cast<std::uint64_t>(faces)};
}

std::optional<LeavingRule> LeavingRule::withProbability(double p)
{
    // Negated so that a NaN, which fails both comparisons, is refused too.
    if (!(p > 0 && p <= 1))
        return std::nullopt;
    const auto leaving = static_cast<std::uint64_t>(std::llround(p * static_cast<double>(kUniforms)));
    // A tiny p that rounds to 0 still keeps one leaving uniform; p = 1 gives threshold 0, which
    // every uniform reaches.
    return LeavingRule{0, kUniforms - std::max<std::uint64_t>(leaving, 1)};
}

double LeavingRule::probability() const
{
    return static_cast<double>(kUniforms - threshold_) / static_cast<double>(kUniforms);
}

DiceTally::DiceTally(LeavingRule rule)
    : rule_(rule)
    , bits_(static_cast<std::size_t>(kernels::kBlockDice), 0)
    , faces_(static_cast<std::size_t>(kernels::kBlockDice + kernels::kSlack), 0)
{
}

// Keeps no count of dice between calls: the caller subtracts the result before the next throw.
int DiceTally::throwDice(Random& rng, int inPlay, SimdPath path)
{
    const kernels::Table& k = kernels::tableFor(simdPathSupported(path) ? path : kScalarPath);
    int removed = 0;
    for (int start = 0; start < inPlay; start += kernels::kBlockDice) {
        const int len = std::min(kernels::kBlockDice, inPlay - start);
        // The span is cut to the block's dice, so 5000 dice draw 4096 uniforms, then 904.
        rng.fillBits(std::span<std::uint32_t>(bits_.data(), static_cast<std::size_t>(len)));
        removed += rule_.faces() > 0 ? k.facesOf(bits_.data(), len, rule_.faces(), faces_.data())
                                     : countAtOrAbove(bits_.data(), len, rule_.threshold());
    }
    return removed;
}

} // namespace kubalia
