// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's throws (a million six-face and a million ten-face
// dice, re-seeded from the clock at every throw), ours on every path the
// processor has against the naive way (naive_dice.h).
#include "bench_cases.h"
#include "comparison_game.h"
#include "naive_dice.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace kubalia::bench {
namespace {

class NaiveComparison {
public:
    void reset()
    {
        six_.reset();
        ten_.reset();
    }
    int throwOnce()
    {
        generator_.seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        return six_.throwAll(generator_) + ten_.throwAll(generator_);
    }
    int inPlay() const { return six_.inPlay() + ten_.inPlay(); }

private:
    NaiveDice six_{ComparisonGame::kDice, 6};
    NaiveDice ten_{ComparisonGame::kDice, 10};
    Mt32 generator_;
};

// The window's model, with the program's generator re-seeded from the clock.
class OurComparison {
public:
    explicit OurComparison(SimdPath path) { rng_.setPath(path); }
    void reset() { game_.reset(); }
    int throwOnce()
    {
        game_.throwDice();
        return shared_.Nb6 + shared_.Nb10;
    }
    // The window stops at its throw limit, whatever is left.
    int inPlay() const { return game_.canThrow() ? game_.sixFaceInPlay() + game_.tenFaceInPlay() : 0; }

private:
    Module1 shared_;
    Random rng_;
    ComparisonGame game_{shared_, rng_};
};

void ours(benchmark::State& state, SimdPath path, int throwLimit)
{
    OurComparison game(path);
    play(state, game, throwLimit, [&] { return game.throwOnce(); });
}

void naive(benchmark::State& state, int throwLimit)
{
    NaiveComparison game;
    play(state, game, throwLimit, [&] { return game.throwOnce(); });
}

} // namespace

void registerCompareBenchmarks()
{
    registerCase("compare_first_throw", 1, naive, ours);
    registerCase("compare_whole_run", ComparisonGame::kThrowLimit, naive, ours);
}

} // namespace kubalia::bench
