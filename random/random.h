// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "simd_path.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace kubalia {

namespace kernels {
struct Table;
}

// The program's one pseudo-random generator: eight interleaved xoshiro256++
// lanes. Each step advances all lanes and yields sixteen 32-bit uniforms (low
// half of lane 0's word, high half, then lane 1 ...). Scalar and bulk draws
// consume that one sequence, so a seeded generator gives the same faces on
// every machine and every code path (the steps run on the fastest path the
// processor has unless told otherwise).
class Random {
public:
    using Clock = std::function<std::uint64_t()>;
    static constexpr int kLanes = 8;
    // Uniforms one step of every lane yields, as many as the generator buffers.
    static constexpr int kDrawsPerStep = 2 * kLanes;

    explicit Random(std::uint64_t seed = 0x4b7562616c6961ULL);

    // The path the lane steps run on (an unsupported one: the scalar loops).
    void setPath(SimdPath path);
    SimdPath path() const { return path_; }

    // Exact state from a number, for tests and reproducible runs.
    void seed(std::uint64_t seed);
    // Mixes the clock reading (and a re-seed counter) into the current state:
    // the result never depends on the clock alone, so two re-seeds at the same
    // reading never repeat faces.
    void reseedFromClock();
    // Replaces the system clock, so tests control what a re-seed reads.
    void setClock(Clock clock);

    std::uint32_t nextBits();
    // A face of a k-face die: floor(k * u) + 1, computed exactly in integers.
    int nextFace(int faces) { return faceOf(nextBits(), faces); }
    // The face rule itself, which every path's throw applies (kernels_scalar.h).
    static int faceOf(std::uint32_t bits, int faces)
    {
        return static_cast<int>((static_cast<std::uint64_t>(bits) * static_cast<std::uint32_t>(faces)) >> 32) + 1;
    }
    // The next out.size() values of the sequence, as many nextBits() calls would give.
    void fillBits(std::span<std::uint32_t> out);

private:
    void refill();

    alignas(64) std::array<std::uint64_t, 4 * kLanes> state_{};
    alignas(64) std::array<std::uint32_t, kDrawsPerStep> buffer_{};
    int position_ = kDrawsPerStep;
    std::uint64_t reseeds_ = 0;
    Clock clock_;
    SimdPath path_{};
    const kernels::Table* kernels_ = nullptr;
};

// The generator every window draws from.
Random& sharedRandom();

} // namespace kubalia
