// SPDX-License-Identifier: GPL-3.0-or-later
// The million-dice throw, ours on every instruction set the processor has
// against the plain way (naive_dice.h), on the first throw (every die in
// play) and on a whole game (until no die is left or 100 throws).
#include "bench_cases.h"
#include "dice_population.h"
#include "naive_dice.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kubalia::bench {
namespace {

constexpr int kDice = 1000000;
constexpr int kThrowLimit = 100;

// Throws after a reset (not timed): one, or a whole game. Counts the dice
// thrown, so the time reads per die.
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

void ours(benchmark::State& state, SimdPath path, int throwLimit)
{
    DicePopulation dice(kDice, 6);
    Random rng(2026);
    rng.setPath(path);
    play(state, dice, throwLimit, [&] { return dice.throwAll(rng); });
}

void naive(benchmark::State& state, int throwLimit)
{
    NaiveDice dice(kDice, 6);
    Mt32 generator(2026);
    play(state, dice, throwLimit, [&] { return dice.throwAll(generator); });
}

} // namespace

void registerDecayBenchmarks()
{
    const struct {
        const char* name;
        int throwLimit;
    } cases[] = {{"million_first_throw", 1}, {"million_whole_game", kThrowLimit}};
    for (const auto& c : cases) {
        const std::string prefix = std::string(c.name) + "/";
        timed(benchmark::RegisterBenchmark((prefix + "naive").c_str(), naive, c.throwLimit));
        for (SimdPath path : supportedSimdPaths())
            timed(benchmark::RegisterBenchmark((prefix + simdPathName(path)).c_str(), ours, path, c.throwLimit));
    }
}

} // namespace kubalia::bench
