// SPDX-License-Identifier: GPL-3.0-or-later
// The million-dice throw, ours on every instruction set the processor has
// against the plain way (naive_dice.h), on the first throw (every die in
// play) and on a whole game (until no die is left or 100 throws).
// Then the decay windows' first throw as the class sees it: from the click on
// "lancer" to the window repainted, on the offscreen platform.
#include "application_setup.h"
#include "bench_cases.h"
#include "dice_population.h"
#include "frm1000des.h"
#include "frm1Mdes.h"
#include "frm200des.h"
#include "naive_dice.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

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

namespace {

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
