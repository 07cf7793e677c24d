// SPDX-License-Identifier: GPL-3.0-or-later
// The million-dice throw, ours against the plain way: std::mt19937 with one
// std::uniform_real_distribution<double> draw per die still in play,
// floor(6u) + 1, removed dice skipped. Both are measured on the first throw
// (every die in play) and on a whole game (until no die is left or 100 throws).
// Then the decay windows' first throw as the class sees it: from the click on
// "lancer" to the window repainted, on the offscreen platform.
#include "application_setup.h"
#include "dice_population.h"
#include "frm1000des.h"
#include "frm1Mdes.h"
#include "frm200des.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using kubalia::DicePopulation;
using kubalia::SimdPath;

constexpr int kDice = 1000000;
constexpr int kThrowLimit = 100;

class NaiveDice {
public:
    NaiveDice() : cells_(kDice, 0) {}

    void reset()
    {
        std::fill(cells_.begin(), cells_.end(), std::int16_t{0});
        inPlay_ = kDice;
    }
    int throwAll()
    {
        int removed = 0;
        for (auto& cell : cells_) {
            if (cell >= 6)
                continue;
            const int face = static_cast<int>(6 * uniform_(generator_)) + 1;
            cell = static_cast<std::int16_t>(face);
            removed += face == 6;
        }
        inPlay_ -= removed;
        return removed;
    }
    int inPlay() const { return inPlay_; }

private:
    std::vector<std::int16_t> cells_;
    int inPlay_ = kDice;
    std::mt19937 generator_{2026};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

// Throws after a reset (not timed): one, or a whole game.
template <typename Dice, typename Throw>
void play(benchmark::State& state, Dice& dice, int throwLimit, Throw throwOnce)
{
    for (auto _ : state) {
        state.PauseTiming();
        dice.reset();
        state.ResumeTiming();
        for (int t = 0; t < throwLimit && dice.inPlay() > 0; ++t)
            benchmark::DoNotOptimize(throwOnce());
    }
}

void oursOnPath(benchmark::State& state, SimdPath path, int throwLimit)
{
    if (!kubalia::simdPathSupported(path)) {
        state.SkipWithError("this processor lacks the instruction set");
        return;
    }
    DicePopulation dice(kDice, 6);
    kubalia::Random rng(2026);
    rng.setPath(path);
    play(state, dice, throwLimit, [&] { return dice.throwAll(rng); });
}

void ours(benchmark::State& state, int throwLimit)
{
    oursOnPath(state, kubalia::fastestSimdPath(), throwLimit);
}

void naive(benchmark::State& state, int throwLimit)
{
    NaiveDice dice;
    play(state, dice, throwLimit, [&] { return dice.throwAll(); });
}

BENCHMARK_CAPTURE(ours, first, 1)->Name("million_first_throw/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(naive, first, 1)->Name("million_first_throw/naive")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ours, game, kThrowLimit)->Name("million_whole_game/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(naive, game, kThrowLimit)->Name("million_whole_game/naive")->Unit(benchmark::kMillisecond);

// Each instruction set on its own (generator and dice), to see what the
// run-time choice buys; each gets its own ratio against the naive loop.
BENCHMARK_CAPTURE(oursOnPath, portable, SimdPath::Portable, 1)
    ->Name("million_first_throw/portable")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oursOnPath, avx2, SimdPath::Avx2, 1)
    ->Name("million_first_throw/avx2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oursOnPath, avx512, SimdPath::Avx512, 1)
    ->Name("million_first_throw/avx512")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oursOnPath, portable, SimdPath::Portable, kThrowLimit)
    ->Name("million_whole_game/portable")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oursOnPath, avx2, SimdPath::Avx2, kThrowLimit)
    ->Name("million_whole_game/avx2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oursOnPath, avx512, SimdPath::Avx512, kThrowLimit)
    ->Name("million_whole_game/avx512")->Unit(benchmark::kMillisecond);

// The application the windows need, made on first use (offscreen unless the
// caller chose a platform).
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "kubalia_bench";
    static char* argv[] = {name, nullptr};
    static const QApplication* application = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new QApplication(argc, argv);
        kubalia::setUpApplication(*app);
        return app;
    }();
    (void)application;
}

// A freshly reset window on a full-HD screen; the click on "lancer" and the
// synchronous repaint of the whole window that follows are timed.
template <typename Window>
void clickToRepaint(benchmark::State& state)
{
    ensureApplication();
    kubalia::Module1 shared;
    kubalia::Random rng(2026);
    Window window(shared, rng);
    window.resize(1920, 1080);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    auto* throwButton = window.template findChild<QPushButton*>(QStringLiteral("Command1"));
    for (auto _ : state) {
        state.PauseTiming();
        window.reset();
        window.repaint();
        state.ResumeTiming();
        QTest::mouseClick(throwButton, Qt::LeftButton);
        window.repaint();
    }
}

BENCHMARK_TEMPLATE(clickToRepaint, kubalia::frm1Mdes)->Name("click_to_repaint/frm1Mdes")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(clickToRepaint, kubalia::frm1000des)
    ->Name("click_to_repaint/frm1000des")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(clickToRepaint, kubalia::frm200des)
    ->Name("click_to_repaint/frm200des")->Unit(benchmark::kMillisecond);

} // namespace
