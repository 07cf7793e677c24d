// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's throws (a million six-face and a million ten-face
// dice), ours against the plain way: std::mt19937 with one
// std::uniform_real_distribution<double> draw per die still in play.
#include "comparison_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using kubalia::ComparisonGame;

constexpr int kWholeRun = ComparisonGame::kThrowLimit;

class NaiveComparison {
public:
    NaiveComparison()
        : six_(ComparisonGame::kDice)
        , ten_(ComparisonGame::kDice)
    {
    }

    void reset()
    {
        std::fill(six_.begin(), six_.end(), std::int16_t{0});
        std::fill(ten_.begin(), ten_.end(), std::int16_t{0});
        nb6_ = nb10_ = 0;
    }
    void throwOnce()
    {
        generator_.seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        nb6_ += pass(six_, 6);
        nb10_ += pass(ten_, 10);
    }
    int removed() const { return nb6_ + nb10_; }

private:
    int pass(std::vector<std::int16_t>& cells, int faces)
    {
        int removed = 0;
        for (auto& cell : cells) {
            if (cell >= faces)
                continue;
            const int face = static_cast<int>(faces * uniform_(generator_)) + 1;
            cell = static_cast<std::int16_t>(face);
            removed += face == faces;
        }
        return removed;
    }

    std::vector<std::int16_t> six_, ten_;
    std::mt19937 generator_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
    int nb6_ = 0, nb10_ = 0;
};

// Ours: the window's model, with the program's generator re-seeded from the clock.
template <int Throws>
void comparisonOurs(benchmark::State& state)
{
    kubalia::Module1 shared;
    kubalia::Random rng;
    ComparisonGame game(shared, rng);
    for (auto _ : state) {
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
        for (int t = 0; t < Throws; ++t)
            game.throwDice();
        benchmark::DoNotOptimize(shared.Nb6 + shared.Nb10);
    }
}

template <int Throws>
void comparisonNaive(benchmark::State& state)
{
    NaiveComparison naive;
    for (auto _ : state) {
        state.PauseTiming();
        naive.reset();
        state.ResumeTiming();
        for (int t = 0; t < Throws; ++t)
            naive.throwOnce();
        benchmark::DoNotOptimize(naive.removed());
    }
}

BENCHMARK(comparisonOurs<1>)->Name("compare_first_throw/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(comparisonNaive<1>)->Name("compare_first_throw/naive")->Unit(benchmark::kMillisecond);
BENCHMARK(comparisonOurs<kWholeRun>)->Name("compare_whole_run/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(comparisonNaive<kWholeRun>)->Name("compare_whole_run/naive")->Unit(benchmark::kMillisecond);

} // namespace
