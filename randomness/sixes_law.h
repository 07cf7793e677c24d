// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binomial_law.h"
#include "sixes_chart.h"
#include "twips.h"

#include <array>

namespace kubalia {

// The sixes chart set beside the law its throws follow: B(100, 1/6).
class SixesLaw {
public:
    static constexpr double kSix = 1.0 / 6.0;
    static constexpr double kLevel = 0.95;

    // Throws that B(100, 1/6) expects in class k (0 to 39) after `throws`
    // throws. Class 39 holds every throw of 39 sixes or more, as the tally does.
    static double expectedThrows(long long throws, int sixes);
    // The narrowest interval of the number of sixes holding 95 % of the law:
    // [10 ; 24], 0.957. Worked out once.
    static const FluctuationInterval& interval();

    // Throws of the tally whose number of sixes lies in the interval.
    static long long throwsInside(const SixesChart& chart);
    // Their share of every throw played (throws with no six included); 0
    // before the first throw.
    static double shareInside(const SixesChart& chart);

    // What "Loi binomiale" draws over bar k (1 to 40): a level segment at the
    // count expected, wider than the bar so that it shows above and inside it.
    static TwipSegment expectationMark(const SixesChart& chart, int k);
    // Whether class k gets that mark: not where the law expects less than a
    // twentieth of a throw, a mark that would lie on the axis itself.
    static bool expectationMarked(const SixesChart& chart, int k);
    static constexpr double kLeastMarked = 0.05;
    // The interval's two bounds on the chart: vertical lines at the edges of
    // its first and last classes, from the horizontal axis to the full-scale tick.
    static std::array<TwipSegment, 2> intervalBounds(const SixesChart& chart);
};

} // namespace kubalia
