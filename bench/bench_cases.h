// SPDX-License-Identifier: GPL-3.0-or-later
// The dice cases, registered at start-up: one per instruction set the
// processor has, beside the naive reference (naive_dice.h).
#pragma once

#include "simd_path.h"

#include <benchmark/benchmark.h>

namespace kubalia::bench {

// Dice thrown per iteration, which the report turns into a time per die.
inline constexpr const char* kDiceCounter = "dice";

// Wall-clock time, and a minimum over repetitions: Google Benchmark's
// processor timer under Wine steps by 10 ms, and on a shared machine the
// minimum is the run least disturbed by others.
inline void timed(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void registerDecayBenchmarks();
void registerCompareBenchmarks();

} // namespace kubalia::bench
