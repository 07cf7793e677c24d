// SPDX-License-Identifier: GPL-3.0-or-later
// A series of the sixes bar chart re-seeds before each of up to 200 throws
// of 100 dice, all within a fraction of a second, often within one reading
// of the clock. Those throws must still be independent: none repeats another
// and none echoes the one before. The clock here is the test's own and never
// moves. For a fair generator the checks of a row fail together with
// probability at most 1 in 10^6; two deliberately faulty re-seeds show that
// they do catch what they look for.
#include "distributions.h"
#include "random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

using kubalia::Random;
using namespace kubalia::stats;

namespace {

constexpr int kThrows = 200;
constexpr int kDice = 100;
constexpr std::uint64_t kClockReading = 1718064000000000000ULL;
constexpr double kFalseFailureRate = 1e-6;
constexpr int kCorrelationChecks = 4; // matches at lags -1, 0, +1 and the correlation at lag 0

using Reseed = std::function<void(Random&, int reseedNumber)>;
using Throw = std::array<int, kDice>;

struct Verdict {
    bool repeatedThrow = false;
    bool repeatedStart = false; // two re-seeds began with the same 64 bits
    double smallestP = 1;       // over the correlation checks
    std::string worst;
};

// Equal faces between die d+lag of one throw and die d of the next, against
// the 1 in 6 chance of independent dice.
double lagMatchP(const std::vector<Throw>& throws, int lag)
{
    std::int64_t matches = 0;
    std::int64_t pairs = 0;
    for (std::size_t t = 0; t + 1 < throws.size(); ++t) {
        for (int d = 0; d < kDice; ++d) {
            const int earlier = d + lag;
            if (earlier < 0 || earlier >= kDice)
                continue;
            matches += throws[t][static_cast<std::size_t>(earlier)] == throws[t + 1][static_cast<std::size_t>(d)];
            ++pairs;
        }
    }
    return binomialTwoSided(pairs, 1.0 / 6, matches);
}

// Pearson's correlation between a die's face and the same die's face at the
// next throw; sqrt(n)*r is close to N(0, 1) for independent throws.
double sameDieCorrelationP(const std::vector<Throw>& throws)
{
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    double n = 0;
    for (std::size_t t = 0; t + 1 < throws.size(); ++t) {
        for (int d = 0; d < kDice; ++d) {
            const double x = throws[t][static_cast<std::size_t>(d)];
            const double y = throws[t + 1][static_cast<std::size_t>(d)];
            sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y, n += 1;
        }
    }
    const double r = (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
    return std::erfc(std::fabs(r) * std::sqrt(n) / std::sqrt(2.0));
}

Verdict throwSeries(const Reseed& reseed)
{
    Random rng(77);
    rng.setClock([] { return kClockReading; });
    std::vector<Throw> throws(kThrows);
    std::set<Throw> distinctThrows;
    std::set<std::uint64_t> starts;
    Verdict v;
    for (int t = 0; t < kThrows; ++t) {
        reseed(rng, t + 1);
        // The first 64 bits after the re-seed, kept aside on a copy so the
        // throw itself draws exactly what the window draws.
        Random peek = rng;
        const std::uint64_t start = peek.nextBits() | std::uint64_t{peek.nextBits()} << 32;
        v.repeatedStart |= !starts.insert(start).second;
        for (int& face : throws[static_cast<std::size_t>(t)])
            face = rng.nextFace(6);
        v.repeatedThrow |= !distinctThrows.insert(throws[static_cast<std::size_t>(t)]).second;
    }
    const auto consider = [&v](double p, const char* what) {
        if (p < v.smallestP) {
            v.smallestP = p;
            v.worst = what;
        }
    };
    consider(lagMatchP(throws, -1), "matches at lag -1");
    consider(lagMatchP(throws, 0), "matches at lag 0");
    consider(lagMatchP(throws, 1), "matches at lag +1");
    consider(sameDieCorrelationP(throws), "correlation of a die with itself");
    return v;
}

struct ReseedCase {
    std::string name;
    Reseed reseed;
    bool sound;
};
void PrintTo(const ReseedCase& c, std::ostream* os) { *os << c.name; }

class ReseedIndependence : public testing::TestWithParam<ReseedCase> {};

TEST_P(ReseedIndependence, ThrowsNeitherRepeatNorEchoTheOneBefore)
{
    const ReseedCase& c = GetParam();
    const Verdict v = throwSeries(c.reseed);
    const double threshold = kFalseFailureRate / kCorrelationChecks;
    const bool caught = v.repeatedThrow || v.repeatedStart || v.smallestP < threshold;
    if (c.sound) {
        EXPECT_FALSE(v.repeatedThrow) << "two throws of the series are the same";
        EXPECT_FALSE(v.repeatedStart) << "two re-seeds started the same sequence";
        EXPECT_GE(v.smallestP, threshold) << v.worst;
    } else {
        EXPECT_TRUE(caught) << "a faulty re-seed went unnoticed; weakest evidence: " << v.worst << " p=" << v.smallestP;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dice, ReseedIndependence,
    testing::Values(
        ReseedCase{"program_reseed", [](Random& rng, int) { rng.reseedFromClock(); }, true},
        // Faults a clock-based re-seed is prone to: starting from the clock
        // alone, or from the clock plus a counter that only shifts the stream.
        ReseedCase{"fault_clock_alone", [](Random& rng, int) { rng.seed(kClockReading); }, false},
        ReseedCase{"fault_shifted_stream",
                   [](Random& rng, int n) {
                       rng.seed(kClockReading);
                       for (int i = 0; i < n; ++i)
                           rng.nextBits();
                   },
                   false}),
    [](const auto& info) { return info.param.name; });

} // namespace
