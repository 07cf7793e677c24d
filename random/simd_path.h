// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

namespace kubalia {

// The instruction sets the generator's steps and the dice throws can run on.
// Every path gives the same bits and the same faces for the same generator
// state; only the speed differs. Processors other than x86-64 (ARM64, ...)
// and compilers without GCC-style target attributes (MSVC) have the portable
// path only.
enum class SimdPath { Portable, Avx2, Avx512 };

bool simdPathSupported(SimdPath path);
// The fastest path this processor supports, found once: what the program uses.
SimdPath fastestSimdPath();
// An unsupported path falls back to the portable one.
SimdPath supportedOrPortable(SimdPath path);
const char* simdPathName(SimdPath path);
// Every path, supported here or not, fastest last.
std::span<const SimdPath> allSimdPaths();
// The paths this processor supports, fastest last.
std::vector<SimdPath> supportedSimdPaths();

} // namespace kubalia
