// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every benchmark, then prints "ratio naive/<way> <case>: <x>" for each
// case measured the naive way ("<case>/naive") and another ("<case>/ours",
// "<case>/avx2" ...). The ratio is
// one of processor times: the machine may be shared, and both ways run on
// one thread, so time spent waiting for the processor is no part of either.
#include "dice_population.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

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

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so a saved log stays plain text.
    RatioReporter() : ConsoleReporter(KUBALIA_ISATTY(KUBALIA_FILENO(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // With repetitions, the median stands for the case; otherwise the one run does.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            seconds_[run.run_name.function_name] =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void printRatios() const
    {
        const std::string naive = "/naive";
        for (const auto& [name, naiveSeconds] : seconds_) {
            if (name.size() <= naive.size() || name.compare(name.size() - naive.size(), naive.size(), naive) != 0)
                continue;
            const std::string caseName = name.substr(0, name.size() - naive.size());
            const std::string prefix = caseName + "/";
            for (auto way = seconds_.lower_bound(prefix); way != seconds_.end() && way->first.starts_with(prefix);
                 ++way) {
                const std::string wayName = way->first.substr(prefix.size());
                if (wayName == "naive" || wayName.find('/') != std::string::npos || way->second <= 0)
                    continue;
                std::printf("ratio naive/%s %s: %.1f\n", wayName.c_str(), caseName.c_str(),
                            naiveSeconds / way->second);
            }
        }
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("throw path: %s\n", kubalia::simdPathName(kubalia::fastestSimdPath()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
