// SPDX-License-Identifier: GPL-3.0-or-later
// The loops in plain C++, one die or one lane at a time: the scalar path, the
// vector paths' tails, and the whole program where no vector library is had.
#pragma once

#include "kernels.h"

#include <bit>
#include <cstdint>

namespace kubalia::kernels::scalar {

inline int faceOf(std::uint32_t bits, int faces)
{
    return static_cast<int>((static_cast<std::uint64_t>(bits) * static_cast<std::uint32_t>(faces)) >> 32) + 1;
}

inline void stepLanes(std::uint64_t* s, std::uint32_t* out, int steps)
{
    for (int k = 0; k < steps; ++k) {
        for (int i = 0; i < kLanes; ++i) {
            std::uint64_t &s0 = s[i], &s1 = s[kLanes + i], &s2 = s[2 * kLanes + i], &s3 = s[3 * kLanes + i];
            const std::uint64_t word = std::rotl(s0 + s3, 23) + s0;
            const std::uint64_t t = s1 << 17;
            s2 ^= s0;
            s3 ^= s1;
            s1 ^= s2;
            s0 ^= s3;
            s2 ^= t;
            s3 = std::rotl(s3, 45);
            out[2 * kLanes * k + 2 * i] = static_cast<std::uint32_t>(word);
            out[2 * kLanes * k + 2 * i + 1] = static_cast<std::uint32_t>(word >> 32);
        }
    }
}

inline int countInPlay(const std::int16_t* cells, int n, int faces)
{
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += cells[i] < faces;
    return count;
}

inline int facesOf(const std::uint32_t* bits, int n, int faces, std::int16_t* out)
{
    int removedNow = 0;
    for (int i = 0; i < n; ++i) {
        const int face = faceOf(bits[i], faces);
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

inline constexpr Table kTable{stepLanes, countInPlay, facesOf, spreadFaces, listInPlay, throwListed};

} // namespace kubalia::kernels::scalar
