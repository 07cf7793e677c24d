// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <bit>
#include <chrono>
#include <cstring>

namespace kubalia {
namespace {

constexpr int L = Random::kLanes;

std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t systemClock()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A lane whose state is all zero would only ever produce zeros.
void repairZeroLanes(std::uint64_t* s)
{
    for (int lane = 0; lane < L; ++lane) {
        if ((s[lane] | s[L + lane] | s[2 * L + lane] | s[3 * L + lane]) == 0)
            s[lane] = 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(lane);
    }
}

// One step of every lane, written on whole vectors of the eight lanes so that
// every optimisation level compiles it to the same few vector instructions
// (left to the auto-vectoriser, -O3 made it several times slower than -O2);
// cloned per instruction set, chosen at run time. Integer-only: every clone
// gives the same bits.
using Lanes = std::uint64_t __attribute__((vector_size(8 * L)));

__attribute__((target_clones("avx512f", "avx2", "default")))
void stepLanes(std::uint64_t* __restrict s, std::uint32_t* __restrict out, int steps)
{
    Lanes s0, s1, s2, s3;
    std::memcpy(&s0, s, sizeof s0);
    std::memcpy(&s1, s + L, sizeof s1);
    std::memcpy(&s2, s + 2 * L, sizeof s2);
    std::memcpy(&s3, s + 3 * L, sizeof s3);
    for (int k = 0; k < steps; ++k) {
        const Lanes sum = s0 + s3;
        const Lanes word = ((sum << 23) | (sum >> 41)) + s0;
        const Lanes t = s1 << 17;
        s2 ^= s0;
        s3 ^= s1;
        s1 ^= s2;
        s0 ^= s3;
        s2 ^= t;
        s3 = (s3 << 45) | (s3 >> 19);
        // Lane i gives uniforms 2i (low half of its word) and 2i + 1 (high half).
        std::uint32_t* o = out + k * Random::kBlock;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(o, &word, sizeof word);
        } else {
            for (int i = 0; i < L; ++i) {
                o[2 * i] = static_cast<std::uint32_t>(word[i]);
                o[2 * i + 1] = static_cast<std::uint32_t>(word[i] >> 32);
            }
        }
    }
    std::memcpy(s, &s0, sizeof s0);
    std::memcpy(s + L, &s1, sizeof s1);
    std::memcpy(s + 2 * L, &s2, sizeof s2);
    std::memcpy(s + 3 * L, &s3, sizeof s3);
}

} // namespace

Random::Random(std::uint64_t seedValue)
    : clock_(systemClock)
{
    seed(seedValue);
}

void Random::seed(std::uint64_t seedValue)
{
    std::uint64_t x = seedValue;
    for (auto& word : state_)
        word = splitmix64(x);
    repairZeroLanes(state_.data());
    position_ = kBlock;
    // A seed gives one state: no re-seed made before it may count after it.
    reseeds_ = 0;
}

void Random::reseedFromClock()
{
    ++reseeds_;
    std::uint64_t x = clock_() ^ (reseeds_ * 0xd1b54a32d192ed03ULL);
    for (auto& word : state_)
        word ^= splitmix64(x);
    repairZeroLanes(state_.data());
    position_ = kBlock;
}

void Random::setClock(Clock clock)
{
    clock_ = clock ? std::move(clock) : Clock(systemClock);
}

void Random::refill()
{
    stepLanes(state_.data(), buffer_.data(), 1);
    position_ = 0;
}

std::uint32_t Random::nextBits()
{
    if (position_ == kBlock)
        refill();
    return buffer_[position_++];
}

void Random::fillBits(std::span<std::uint32_t> out)
{
    std::size_t done = 0;
    while (done < out.size() && position_ < kBlock)
        out[done++] = buffer_[position_++];
    const std::size_t wholeSteps = (out.size() - done) / kBlock;
    if (wholeSteps > 0) {
        stepLanes(state_.data(), out.data() + done, static_cast<int>(wholeSteps));
        done += wholeSteps * kBlock;
    }
    while (done < out.size())
        out[done++] = nextBits();
}

Random& sharedRandom()
{
    static Random generator;
    return generator;
}

} // namespace kubalia
