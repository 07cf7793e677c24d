// SPDX-License-Identifier: GPL-3.0-or-later
// "Répéter l'expérience": 1 000 whole games of 1 000 dice and 100 whole
// games of a million dice, with each game's measured half-life, ours on
// every path the processor has against the naive way (naive_dice.h, the
// half-life measured the same way). One run per repetition: the time of the
// whole run is what the teacher waits.
#include "bench_cases.h"
#include "decay_lesson.h"
#include "naive_dice.h"
#include "repeated_games.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace kubalia::bench {
namespace {

struct Run {
    int dice;
    int games;
};

void ours(benchmark::State& state, SimdPath path, Run run)
{
    double thrown = 0;
    for (auto _ : state) {
        RepeatedGames games(run.dice, LeavingRule::onFace(6), run.games, 2026);
        games.setPath(path);
        games.advance(std::int64_t{1} << 50);
        benchmark::DoNotOptimize(games.halfLives().data());
        thrown += static_cast<double>(games.diceThrown());
    }
    state.counters[kDiceCounter] = benchmark::Counter(thrown, benchmark::Counter::kAvgIterations);
}

void naive(benchmark::State& state, Run run)
{
    double thrown = 0;
    NaiveDice dice(run.dice, 6);
    Mt32 generator(2026);
    std::vector<std::int32_t> left;
    for (auto _ : state) {
        double sum = 0;
        for (int g = 0; g < run.games; ++g) {
            dice.reset();
            left.assign(1, run.dice);
            while (dice.inPlay() > 0) {
                thrown += dice.inPlay();
                dice.throwAll(generator);
                left.push_back(dice.inPlay());
            }
            sum += *measuredHalfLife(left);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters[kDiceCounter] = benchmark::Counter(thrown, benchmark::Counter::kAvgIterations);
}

void add(const char* name, Run run)
{
    const std::string prefix = std::string(name) + "/";
    timed(benchmark::RegisterBenchmark((prefix + "naive").c_str(), naive, run)->Iterations(1));
    for (SimdPath path : supportedSimdPaths())
        timed(benchmark::RegisterBenchmark((prefix + simdPathName(path)).c_str(), ours, path, run)->Iterations(1));
}

} // namespace

void registerRepeatBenchmarks()
{
    add("repeat_1000_games_1000", {1000, 1000});
    add("repeat_100_games_1M", {1000000, 100});
}

} // namespace kubalia::bench
