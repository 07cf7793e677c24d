// SPDX-License-Identifier: GPL-3.0-or-later
// kubalia_lesson_bench: what the lesson's additions cost a throw of the
// million-dice window. The real frm1Mdes on the offscreen platform, its
// throw handler timed with every addition off (the reference) and on (the
// ln N view and "Courbe théorique": the fit, its line, the texts, the
// measured half-life), both in this process, their repetitions interleaved.
// The table gives each case's best time, its time per die thrown and its
// time over the reference's.
#include "application_setup.h"
#include "bench_cases.h"
#include "frm1Mdes.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The window with every addition off or on, as the teacher leaves it.
struct Window {
    kubalia::Module1 shared;
    kubalia::Random rng{2026};
    kubalia::frm1Mdes form{shared, rng};

    explicit Window(bool additions)
    {
        form.resize(1920, 1080);
        form.show();
        QTest::qWaitForWindowExposed(&form); // else a repaint paints nothing
        if (additions)
            for (const char* entry : {"mnuEchelleLog", "mnuCourbeTheorique"})
                form.findChild<QAction*>(QString::fromLatin1(entry))->trigger();
    }
};

// `throws` throws after a reset (not timed), each the window's own handler
// (the click's), optionally with the whole window repainted after it.
void throwHandler(benchmark::State& state, kubalia::frm1Mdes& w, int throws, bool repaint)
{
    double thrown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.reset();
        w.repaint();
        state.ResumeTiming();
        for (int t = 0; t < throws && w.game().canThrow(); ++t) {
            thrown += w.game().diceLeft();
            w.throwDice();
            if (repaint)
                w.repaint();
        }
    }
    state.counters[kubalia::bench::kDiceCounter] = benchmark::Counter(thrown, benchmark::Counter::kAvgIterations);
}

struct Best {
    double seconds = 0;
    double perDie = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto dice = run.counters.find(kubalia::bench::kDiceCounter);
            if (run.error_occurred || run.run_type != Run::RT_Iteration || dice == run.counters.end())
                continue;
            const double seconds = (kubalia::bench::kWallClock ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime())
                / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.function_name;
            auto [at, fresh] = best_.try_emplace(name, Best{seconds, seconds / dice->second.value});
            if (fresh)
                order_.push_back(name);
            at->second.seconds = std::min(at->second.seconds, seconds);
            at->second.perDie = std::min(at->second.perDie, seconds / dice->second.value);
        }
    }

    void printTable() const
    {
        std::printf("\n%s time, best of the repetitions\n", kubalia::bench::kWallClock ? "wall-clock" : "processor");
        std::printf("%-28s %-10s %10s %10s %10s\n", "case", "additions", "ms", "ns/die", "x off");
        for (const std::string& name : order_) {
            const auto slash = name.rfind('/');
            const std::string caseName = name.substr(0, slash);
            const std::string setting = name.substr(slash + 1);
            const Best& best = best_.at(name);
            std::printf("%-28s %-10s %10.3f %10.3f", caseName.c_str(), setting.c_str(), best.seconds * 1e3,
                        best.perDie * 1e9);
            if (const auto off = best_.find(caseName + "/off"); off != best_.end())
                std::printf(" %10.3f", best.seconds / off->second.seconds);
            std::printf("\n");
        }
    }

private:
    std::map<std::string, Best> best_;
    std::vector<std::string> order_;
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kubalia::setUpApplication(app);
    Window off(false), on(true);
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    args.push_back(repetitions);
#ifndef _WIN32
    args.push_back(interleaving); // MinGW's Google Benchmark 1.7.1 crashes shuffling
#endif
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    struct Case {
        const char* name;
        int throws;
        bool repaint;
    };
    // The first throw (a million dice), and the thirty first throws, where the
    // fit goes through more points as the dice get fewer.
    for (const Case c : {Case{"million_first_throw", 1, false}, Case{"million_first_throw_repaint", 1, true},
                         Case{"million_thirty_throws", 30, false}})
        for (const bool additions : {false, true})
            kubalia::bench::timed(benchmark::RegisterBenchmark(
                (std::string(c.name) + (additions ? "/on" : "/off")).c_str(),
                [c, &w = additions ? on.form : off.form](benchmark::State& s) {
                    throwHandler(s, w, c.throws, c.repaint);
                }));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    reporter.printTable();
    benchmark::Shutdown();
    return 0;
}
