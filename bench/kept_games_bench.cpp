// SPDX-License-Identifier: GPL-3.0-or-later
// A throw of a million dice with "Garder les parties" on and ten games kept,
// against the same window with the entry off, in the same process: from the
// click on "lancer" to the window repainted, on the offscreen platform, and
// the click's handler alone (handler_on_over_off). The
// two windows throw in turn, so a slow moment of a shared machine falls on
// both alike, and each keeps its best throw.
#include "application_setup.h"
#include "frm1Mdes.h"
#include "kept_games_view.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "kubalia_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kubalia::setUpApplication(*new QApplication(argc, argv));
}

struct Timed {
    kubalia::Module1 shared;
    kubalia::Random rng{2026};
    kubalia::frm1Mdes window{shared, rng};
    QPushButton* lancer = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    double best = std::numeric_limits<double>::infinity();
    double bestHandler = std::numeric_limits<double>::infinity(); // the click alone, before any repaint

    // The window's reset (untimed), then one throw of the million dice to the screen.
    void throwOnce()
    {
        window.reset();
        window.repaint();
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(lancer, Qt::LeftButton);
        const auto handled = std::chrono::steady_clock::now();
        window.repaint();
        const auto shown = std::chrono::steady_clock::now();
        bestHandler = std::min(bestHandler, std::chrono::duration<double>(handled - start).count());
        best = std::min(best, std::chrono::duration<double>(shown - start).count());
    }
};

void millionThrowWithKeptGames(benchmark::State& state)
{
    ensureApplication();
    Timed off;
    Timed on;
    for (Timed* timed : {&off, &on}) {
        timed->window.resize(1920, 1080);
        timed->window.show();
        if (!QTest::qWaitForWindowExposed(&timed->window)) {
            state.SkipWithError("the window was never shown");
            return;
        }
    }
    on.window.findChild<QAction*>(QStringLiteral("mnuGarderParties"))->trigger();
    // Ten games of twelve throws, kept by "oui"'s reset; each timed reset
    // then keeps its one-throw game in place of the oldest: always ten.
    for (int game = 0; game < kubalia::KeptGames::kCapacity; ++game) {
        for (int n = 0; n < 12; ++n)
            QTest::mouseClick(on.lancer, Qt::LeftButton);
        on.window.reset();
    }
    for (auto _ : state) {
        off.throwOnce();
        on.throwOnce();
    }
    if (on.window.keptGames()->games().games().size() != std::size_t{kubalia::KeptGames::kCapacity}) {
        state.SkipWithError("ten games were not kept");
        return;
    }
    const double dice = kubalia::frm1Mdes::kDice;
    state.counters["off_ns_per_die"] = off.best / dice * 1e9;
    state.counters["on_ns_per_die"] = on.best / dice * 1e9;
    state.counters["on_over_off"] = on.best / off.best;
    state.counters["handler_on_over_off"] = on.bestHandler / off.bestHandler;
}

BENCHMARK(millionThrowWithKeptGames)->Name("kept_games/frm1Mdes")->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
