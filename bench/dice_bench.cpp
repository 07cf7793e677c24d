// SPDX-License-Identifier: GPL-3.0-or-later
// The million-dice throw, ours on every path the processor has
// against the naive way (naive_dice.h), on the first throw (every die in
// play) and on a whole game (until no die is left or 100 throws); and the
// first throw of ten million twelve-face dice, the most "Dés au choix" takes.
#include "bench_cases.h"
#include "dice_population.h"
#include "naive_dice.h"

#include <benchmark/benchmark.h>

namespace kubalia::bench {
namespace {

constexpr int kDice = 1000000;
constexpr int kThrowLimit = 100;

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

// "Dés au choix" at its largest: ten million twelve-face dice, 20 MB of cells.
constexpr int kMostDice = 10'000'000;
constexpr int kTwelveFaces = 12;

void oursMost(benchmark::State& state, SimdPath path, int throwLimit)
{
    DicePopulation dice(kMostDice, kTwelveFaces);
    Random rng(2026);
    rng.setPath(path);
    play(state, dice, throwLimit, [&] { return dice.throwAll(rng); });
}

void naiveMost(benchmark::State& state, int throwLimit)
{
    NaiveDice dice(kMostDice, kTwelveFaces);
    Mt32 generator(2026);
    play(state, dice, throwLimit, [&] { return dice.throwAll(generator); });
}

} // namespace

void registerDecayBenchmarks()
{
    registerCase("million_first_throw", 1, naive, ours);
    registerCase("million_whole_game", kThrowLimit, naive, ours);
    registerCase("ten_million_twelve_faces_first_throw", 1, naiveMost, oursMost);
}

} // namespace kubalia::bench
