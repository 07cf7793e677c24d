// SPDX-License-Identifier: GPL-3.0-or-later
// The scalar loops, in standard C++, one die or one lane at a time: the path
// "scalar" on every processor, the vector paths' tails, and the only path of
// a build without Highway.
#pragma once

#include "kernels.h"
#include "random.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace kubalia::kernels::scalar {

// The eight lanes are written out one by one (the fold over Lane...), so the
// state stays in registers and GCC and Clang pack neighbouring lanes into
// whatever vector registers the build's baseline has (SSE2 on x86-64).
struct LaneState {
    std::uint64_t s0[kLanes], s1[kLanes], s2[kLanes], s3[kLanes];
};

inline std::uint64_t stepLane(LaneState& v, int i)
{
    const std::uint64_t word = std::rotl(v.s0[i] + v.s3[i], 23) + v.s0[i];
    const std::uint64_t t = v.s1[i] << 17;
    v.s2[i] ^= v.s0[i];
    v.s3[i] ^= v.s1[i];
    v.s1[i] ^= v.s2[i];
    v.s0[i] ^= v.s3[i];
    v.s2[i] ^= t;
    v.s3[i] = std::rotl(v.s3[i], 45);
    return word;
}

template <int... Lane>
void stepLanes(std::uint64_t* s, std::uint32_t* out, int steps, std::integer_sequence<int, Lane...>)
{
    LaneState v;
    std::memcpy(v.s0, s, sizeof v.s0);
    std::memcpy(v.s1, s + kLanes, sizeof v.s1);
    std::memcpy(v.s2, s + 2 * kLanes, sizeof v.s2);
    std::memcpy(v.s3, s + 3 * kLanes, sizeof v.s3);
    for (int k = 0; k < steps; ++k) {
        const std::uint64_t word[kLanes] = {stepLane(v, Lane)...};
        std::uint32_t* o = out + 2 * kLanes * k;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(o, word, sizeof word);
        } else {
            for (int i = 0; i < kLanes; ++i) {
                o[2 * i] = static_cast<std::uint32_t>(word[i]);
                o[2 * i + 1] = static_cast<std::uint32_t>(word[i] >> 32);
            }
        }
    }
    std::memcpy(s, v.s0, sizeof v.s0);
    std::memcpy(s + kLanes, v.s1, sizeof v.s1);
    std::memcpy(s + 2 * kLanes, v.s2, sizeof v.s2);
    std::memcpy(s + 3 * kLanes, v.s3, sizeof v.s3);
}

inline void stepLanes(std::uint64_t* s, std::uint32_t* out, int steps)
{
    stepLanes(s, out, steps, std::make_integer_sequence<int, kLanes>{});
}

// Runs of kRun cells: a trip count known at compile time lets GCC and Clang
// vectorise the loop for the baseline's vector unit, with no extension.
inline constexpr int kRun = 64;

inline int countInPlay(const std::int16_t* cells, int n, int faces)
{
    int count = 0, i = 0;
    for (; i + kRun <= n; i += kRun) {
        int inRun = 0;
        for (int j = 0; j < kRun; ++j)
            inRun += cells[i + j] < faces;
        count += inRun;
    }
    for (; i < n; ++i)
        count += cells[i] < faces;
    return count;
}

inline int facesOf(const std::uint32_t* bits, int n, int faces, std::int16_t* out)
{
    int removedNow = 0, i = 0;
    for (; i + kRun <= n; i += kRun) {
        int removedInRun = 0;
        for (int j = 0; j < kRun; ++j) {
            const int face = Random::faceOf(bits[i + j], faces);
            out[i + j] = static_cast<std::int16_t>(face);
            removedInRun += face == faces;
        }
        removedNow += removedInRun;
    }
    for (; i < n; ++i) {
        const int face = Random::faceOf(bits[i], faces);
        out[i] = static_cast<std::int16_t>(face);
        removedNow += face == faces;
    }
    return removedNow;
}

inline void spreadFaces(std::int16_t* cells, int n, int faces, const std::int16_t* thrown)
{
    int used = 0;
    for (int i = 0; i < n; ++i) {
        // Branch-free: a removed die reads the next face but neither keeps it nor advances.
        const bool inPlay = cells[i] < faces;
        cells[i] = inPlay ? thrown[used] : cells[i];
        used += inPlay;
    }
}

inline int listInPlay(const std::int16_t* cells, int n, int faces, std::int32_t* list)
{
    int listed = 0;
    for (int i = 0; i < n; ++i) {
        list[listed] = i;
        listed += cells[i] < faces;
    }
    return listed;
}

inline int throwListed(std::int16_t* cells, const std::int32_t* in, int len, const std::int16_t* thrown, int faces,
                       std::int32_t* out)
{
    int kept = 0;
    for (int j = 0; j < len; ++j) {
        const std::int32_t die = in[j];
        cells[die] = thrown[j];
        out[kept] = die;
        kept += thrown[j] != faces;
    }
    return kept;
}

inline constexpr Table kTable{static_cast<std::int64_t>(kScalarPath), stepLanes, countInPlay, facesOf, spreadFaces,
                              listInPlay, throwListed};

} // namespace kubalia::kernels::scalar
