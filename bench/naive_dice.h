// SPDX-License-Identifier: GPL-3.0-or-later
// The naive way to throw dice, the benchmark's reference: a Mersenne Twister
// and one std::uniform_real_distribution<double> draw per die still in play,
// face floor(k u) + 1, removed dice skipped.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace kubalia::bench {

// std::mt19937 stores uint_fast32_t words: 64-bit with glibc, 32-bit with
// MinGW, and the 64-bit refill runs three times slower. The same engine with
// its word type pinned does the same work, and gives the same stream, on
// every platform, so ratios measured on two systems compare.
using Mt32 = std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu, 7,
                                          0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;

class NaiveDice {
public:
    NaiveDice(int count, int faces) : cells_(static_cast<std::size_t>(count), 0), faces_(faces), inPlay_(count) {}

    void reset()
    {
        std::fill(cells_.begin(), cells_.end(), std::int16_t{0});
        inPlay_ = static_cast<int>(cells_.size());
    }
    int throwAll(Mt32& generator)
    {
        int removed = 0;
        for (auto& cell : cells_) {
            if (cell >= faces_)
                continue;
            const int face = static_cast<int>(faces_ * uniform_(generator)) + 1;
            cell = static_cast<std::int16_t>(face);
            removed += face == faces_;
        }
        inPlay_ -= removed;
        return removed;
    }
    int inPlay() const { return inPlay_; }

private:
    std::vector<std::int16_t> cells_;
    int faces_;
    int inPlay_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

} // namespace kubalia::bench
