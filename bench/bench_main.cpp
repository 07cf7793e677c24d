// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every benchmark, repeated and interleaved, then prints one table of
// the dice cases: for each case ("million_first_throw" ...) and way ("naive",
// "avx2" ...), the best time of a repetition, the time per die thrown, and
// the naive way's time per die over that way's. Last, for each way, the
// whole game's time over the first throw's: a game throws about six times
// as many dice as its first throw, so near 6 the game costs what its dice do.
#include "bench_cases.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#define KUBALIA_ISATTY _isatty
#define KUBALIA_FILENO _fileno
#else
#include <unistd.h>
#define KUBALIA_ISATTY isatty
#define KUBALIA_FILENO fileno
#endif

namespace {

struct Best {
    double seconds;       // per iteration
    double secondsPerDie;
};

class TableReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so a saved log stays plain text.
    TableReporter() : ConsoleReporter(KUBALIA_ISATTY(KUBALIA_FILENO(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto dice = run.counters.find(kubalia::bench::kDiceCounter);
            if (run.error_occurred || run.run_type != Run::RT_Iteration || dice == run.counters.end()
                || dice->second.value <= 0)
                continue;
            // The time the case was timed by (bench_cases.h).
            const double seconds = (kubalia::bench::kWallClock ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime())
                / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.function_name;
            if (!best_.contains(name))
                order_.push_back(name);
            Best& best = best_.try_emplace(name, Best{seconds, seconds / dice->second.value}).first->second;
            best.seconds = std::min(best.seconds, seconds);
            best.secondsPerDie = std::min(best.secondsPerDie, seconds / dice->second.value);
        }
    }

    void printTable()
    {
        // Interleaving ran them in random order: each case together, naive
        // first, then the paths from the slowest.
        std::vector<std::string> ways{"naive"};
        for (kubalia::SimdPath path : kubalia::supportedSimdPaths())
            ways.emplace_back(kubalia::simdPathName(path));
        const auto rank = [&](const std::string& name) {
            const auto [caseName, way] = split(name);
            const auto at = std::find(ways.begin(), ways.end(), way);
            return std::pair{caseName, at - ways.begin()};
        };
        std::stable_sort(order_.begin(), order_.end(),
                         [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
        std::printf("\n%s time, best of the repetitions\n", kubalia::bench::kWallClock ? "wall-clock" : "processor");
        std::printf("%-22s %-8s %10s %10s %9s\n", "case", "way", "ms", "ns/die", "x naive");
        for (const std::string& name : order_) {
            const auto [caseName, way] = split(name);
            const auto naive = best_.find(caseName + "/naive");
            const Best& best = best_.at(name);
            std::printf("%-22s %-8s %10.2f %10.3f", caseName.c_str(), way.c_str(), best.seconds * 1e3,
                        best.secondsPerDie * 1e9);
            if (naive != best_.end())
                std::printf(" %9.1f", naive->second.secondsPerDie / best.secondsPerDie);
            std::printf("\n");
        }
        for (const auto& [gameCase, firstCase] : {std::pair{"million_whole_game", "million_first_throw"},
                                                  std::pair{"compare_whole_run", "compare_first_throw"},
                                                  std::pair{"sixes_law_on", "sixes_law_off"}}) {
            for (const std::string& name : order_) {
                const auto [caseName, way] = split(name);
                const auto first = best_.find(std::string(firstCase) + "/" + way);
                if (caseName == gameCase && first != best_.end())
                    std::printf("%s over %s, %s: %.2f\n", gameCase, firstCase, way.c_str(),
                                best_.at(name).seconds / first->second.seconds);
            }
        }
    }

private:
    static std::pair<std::string, std::string> split(const std::string& name)
    {
        const auto slash = name.find('/');
        return {name.substr(0, slash), slash == std::string::npos ? std::string() : name.substr(slash + 1)};
    }

    std::map<std::string, Best> best_;
    std::vector<std::string> order_;
};

bool hasFlag(int argc, char** argv, const char* flag)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Repetitions run in random order, so a slow moment of a shared machine
    // falls on any way alike, and the minimum of each way is kept.
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!hasFlag(argc, argv, "--benchmark_repetitions"))
        args.push_back(repetitions);
#ifndef _WIN32
    // Google Benchmark 1.7.1 built with MinGW crashes when it shuffles the
    // runs (seen under Wine): there the repetitions of a case run in a row.
    if (!hasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
        args.push_back(interleaving);
#else
    (void)interleaving;
#endif
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    kubalia::bench::registerDecayBenchmarks();
    kubalia::bench::registerCompareBenchmarks();
    kubalia::bench::registerRepeatBenchmarks();
    std::printf("throw path: %s\n", kubalia::simdPathName(kubalia::fastestSimdPath()));
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    reporter.printTable();
    benchmark::Shutdown();
    return 0;
}
