// SPDX-License-Identifier: GPL-3.0-or-later
// The decay windows' first throw as the class sees it: from the click on
// "lancer" to the window repainted, on the offscreen platform.
#include "application_setup.h"
#include "frm1000des.h"
#include "frm1Mdes.h"
#include "frm200des.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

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
