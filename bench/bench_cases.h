// SPDX-License-Identifier: GPL-3.0-or-later
// The dice cases, registered at start-up: one per path the
// processor has, beside the naive reference (naive_dice.h).
#pragma once

#include "simd_path.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kubalia::bench {

// Dice thrown per iteration, which the report turns into a time per die.
inline constexpr const char* kDiceCounter = "dice";

// Processor time, which leaves out the time a shared machine gives to other
// programs, and the minimum over repetitions, the run least disturbed by
// them. On Windows (and under Wine) the processor timer steps by 10 ms, too
// coarse for a throw: the wall clock is taken there. WebAssembly has no
// processor timer at all (Google Benchmark reads the wall clock for it), so
// the table says what it shows.
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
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

// Throws after a reset (not timed): one, or a whole game (up to throwLimit
// throws, while dice are left). Counts the dice thrown, so the time reads
// per die. Dice: reset(), inPlay(); throwOnce: the throw to time.
template <typename Dice, typename Throw>
void play(benchmark::State& state, Dice& dice, int throwLimit, Throw throwOnce)
{
    double thrown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dice.reset();
        state.ResumeTiming();
        for (int t = 0; t < throwLimit && dice.inPlay() > 0; ++t) {
            thrown += dice.inPlay();
            benchmark::DoNotOptimize(throwOnce());
        }
    }
    state.counters[kDiceCounter] = benchmark::Counter(thrown, benchmark::Counter::kAvgIterations);
}

// Registers a case as "<name>/naive" and "<name>/<path>" for every path the
// processor has, the names the report and tools/bench-table read.
inline void registerCase(const char* name, int throwLimit, void (*naive)(benchmark::State&, int),
                         void (*ours)(benchmark::State&, SimdPath, int))
{
    const std::string prefix = std::string(name) + "/";
    timed(benchmark::RegisterBenchmark((prefix + "naive").c_str(), naive, throwLimit));
    for (SimdPath path : supportedSimdPaths())
        timed(benchmark::RegisterBenchmark((prefix + simdPathName(path)).c_str(), ours, path, throwLimit));
}

void registerDecayBenchmarks();
void registerCompareBenchmarks();
void registerRepeatBenchmarks();

} // namespace kubalia::bench
