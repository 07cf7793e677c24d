// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every benchmark, then prints "ratio naive/ours <case>: <x>" for each
// case measured both ways ("<case>/naive" and "<case>/ours"). The ratio is
// one of processor times: the machine may be shared, and both ways run on
// one thread, so time spent waiting for the processor is no part of either.
#include "dice_population.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <unistd.h>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so a saved log stays plain text.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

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
            const auto ours = seconds_.find(caseName + "/ours");
            if (ours == seconds_.end() || ours->second <= 0)
                continue;
            std::printf("ratio naive/ours %s: %.1f\n", caseName.c_str(), naiveSeconds / ours->second);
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
    std::printf("throw path: %s\n", kubalia::throwPathName(kubalia::fastestThrowPath()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
