// SPDX-License-Identifier: GPL-3.0-or-later
// The sixes chart's "200 Lancers" as the class sees it, from the click to
// the window repainted on a full-HD screen: with the context menu's
// "Loi binomiale" and "Intervalle de fluctuation à 95 %" off (the window as
// designed, the reference) and on, in the same process. The table's last
// lines give the time with them on over the time without.
#include "application_setup.h"
#include "bench_cases.h"
#include "frmalea100deshisto.h"
#include "sixes_chart_memory.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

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

void seriesToRepaint(benchmark::State& state, bool lawShown)
{
    ensureApplication();
    kubalia::Module1 shared;
    kubalia::Random rng(2026);
    kubalia::SixesChartMemory memory;
    std::unique_ptr<kubalia::frmalea100deshisto> window;
    QPushButton* series = nullptr;
    // A window afresh whenever the chart is full (its buttons then stay
    // disabled), which is every twenty series or so.
    const auto open = [&] {
        window = std::make_unique<kubalia::frmalea100deshisto>(shared, rng, memory);
        window->resize(1920, 1080);
        window->show();
        for (const char* entry : {"mnuLoiBinomiale", "mnuIntervalleFluctuation"})
            window->findChild<QAction*>(QString::fromLatin1(entry))->setChecked(lawShown);
        series = window->findChild<QPushButton*>(QStringLiteral("Command3"));
        return QTest::qWaitForWindowExposed(window.get());
    };
    double thrown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if ((!window || !series->isEnabled()) && !open()) {
            state.SkipWithError("the window was never shown");
            return;
        }
        window->repaint();
        state.ResumeTiming();
        QTest::mouseClick(series, Qt::LeftButton);
        window->repaint();
        thrown += 200.0 * kubalia::SixesChart::kDice;
    }
    state.counters[kubalia::bench::kDiceCounter] = benchmark::Counter(thrown, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(seriesToRepaint, off, false)->Name("sixes_law_off/window")->Apply(kubalia::bench::timed);
BENCHMARK_CAPTURE(seriesToRepaint, on, true)->Name("sixes_law_on/window")->Apply(kubalia::bench::timed);

} // namespace
