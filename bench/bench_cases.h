// SPDX-License-Identifier: GPL-3.0-or-later
// The dice cases, registered at start-up: one per instruction set the
// processor has, beside the naive reference (naive_dice.h).
#pragma once

#include "simd_path.h"

#include <benchmark/benchmark.h>

namespace kubalia::bench {

// Dice thrown per iteration, which the report turns into a time per die.
inline constexpr const char* kDiceCounter = "dice";

// Processor time, which leaves out the time a shared machine gives to other
// programs, and the minimum over repetitions, the run least disturbed by
// them. On Windows (and under Wine) the processor timer steps by 10 ms, too
// coarse for a throw: the wall clock is taken there.
#ifdef _WIN32
inline constexpr bool kWallClock = true;
#else
inline constexpr bool kWallClock = false;
#endif

inline void timed(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond);
    if (kWallClock)
        b->UseRealTime();
}

void registerDecayBenchmarks();
void registerCompareBenchmarks();

} // namespace kubalia::bench
