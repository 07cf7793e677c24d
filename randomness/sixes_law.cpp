// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_law.h"

#include <boost/math/distributions/binomial.hpp>

namespace kubalia {

namespace {

// The law's probability of each class the tally holds, worked out once: a
// series redraws forty marks, and each probability costs Boost microseconds.
const std::array<double, SixesChart::kMaxSixes + 1>& classProbabilities()
{
    static const auto kProbabilities = [] {
        std::array<double, SixesChart::kMaxSixes + 1> p{};
        for (int k = 0; k < SixesChart::kMaxSixes; ++k)
            p[static_cast<std::size_t>(k)] = binomialProbability(SixesChart::kDice, SixesLaw::kSix, k);
        // P(X >= 39), the complement taken by Boost without cancellation.
        const boost::math::binomial_distribution<double> law(SixesChart::kDice, SixesLaw::kSix);
        p.back() = boost::math::cdf(boost::math::complement(law, SixesChart::kMaxSixes - 1));
        return p;
    }();
    return kProbabilities;
}

} // namespace

double SixesLaw::expectedThrows(long long throws, int sixes)
{
    if (sixes < 0 || sixes > SixesChart::kMaxSixes)
        return 0;
    return static_cast<double>(throws) * classProbabilities()[static_cast<std::size_t>(sixes)];
}

const FluctuationInterval& SixesLaw::interval()
{
    static const FluctuationInterval kInterval = narrowestInterval(SixesChart::kDice, kSix, kLevel);
    return kInterval;
}

long long SixesLaw::throwsInside(const SixesChart& chart)
{
    long long inside = 0;
    for (int k = interval().low; k <= interval().high; ++k)
        inside += chart.tally(k);
    return inside;
}

double SixesLaw::shareInside(const SixesChart& chart)
{
    const long long played = chart.shared().NbLancer;
    return played == 0 ? 0.0 : static_cast<double>(throwsInside(chart)) / static_cast<double>(played);
}

TwipSegment SixesLaw::expectationMark(const SixesChart& chart, int k)
{
    const double y = chart.countY(expectedThrows(chart.shared().NbLancer, k));
    // A class step is 40ths of the frame; the mark spans 0.9 of it, the bar 0.73 (1/55 of the frame).
    return {chart.classX(k - 0.45), y, chart.classX(k + 0.45), y};
}

bool SixesLaw::expectationMarked(const SixesChart& chart, int k)
{
    return expectedThrows(chart.shared().NbLancer, k) >= kLeastMarked;
}

std::array<TwipSegment, 2> SixesLaw::intervalBounds(const SixesChart& chart)
{
    const double bottom = chart.countY(0);
    const double top = chart.frame().yRepere;
    const double left = chart.classX(interval().low - 0.5);
    const double right = chart.classX(interval().high + 0.5);
    return {TwipSegment{left, bottom, left, top}, TwipSegment{right, bottom, right, top}};
}

} // namespace kubalia
