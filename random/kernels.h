// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's and the throw's inner loops, one table per path, private
// to random/. Every table computes the same bits and cells.
#pragma once

#include "simd_path.h"

#include <cstdint>
#include <span>

namespace kubalia::kernels {

// Dice a throw handles per block: the block's uniforms (16 KiB) stay in the first-level cache.
inline constexpr int kBlockDice = 4096;
// Vector code reads up to this many faces past the last one it uses, and
// writes up to this many list entries past the last one it keeps.
inline constexpr int kSlack = 32;

// The generator's state is four words per lane, word j of lane i at
// s[j * kLanes + i]; one step of every lane gives kLanes 64-bit results,
// lane i's as uniforms 2i (low half) and 2i + 1 (high half).
inline constexpr int kLanes = 8;

struct Table {
    // The Highway target these loops were compiled for, as SimdPath holds
    // it; 0 for the scalar loops (kernels_scalar.h).
    std::int64_t target;
    // `steps` steps of every lane (xoshiro256++), out[16 k ...] the results of step k.
    void (*stepLanes)(std::uint64_t* s, std::uint32_t* out, int steps);
    // How many of cells[0, n) are in play (sizes a block's draw).
    int (*countInPlay)(const std::int16_t* cells, int n, int faces);
    // The faces of n uniforms as 16-bit values; returns how many are the removal face.
    int (*facesOf)(const std::uint32_t* bits, int n, int faces, std::int16_t* out);
    // Gives the dice in play among cells[0, n), in order, the next faces from `thrown`.
    void (*spreadFaces)(std::int16_t* cells, int n, int faces, const std::int16_t* thrown);
    // Writes the numbers of the dice in play, in increasing order; returns how many.
    int (*listInPlay)(const std::int16_t* cells, int n, int faces, std::int32_t* list);
    // Gives the listed dice (`in`, len of them, all in play) thrown[0, len),
    // and keeps in `out` (at or before `in`) those still in play; returns how many.
    int (*throwListed)(std::int16_t* cells, const std::int32_t* in, int len, const std::int16_t* thrown, int faces,
                       std::int32_t* out);
};

// The paths this build and processor can run, fastest last; the first is
// kScalarPath, the scalar loops.
std::span<const SimdPath> availablePaths();
// The table of an available path (of any other: the scalar loops').
const Table& tableFor(SimdPath path);
// The path's short name ("scalar", "sse4", "avx2", "avx512", "neon" ...).
const char* nameOf(SimdPath path);

} // namespace kubalia::kernels
