// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kubalia {

// The probability that B(trials, p) gives exactly k successes; 0 for a k
// outside 0 to trials. Exact (Boost.Math), not the Gauss approximation.
double binomialProbability(int trials, double p, int k);

// The values low to high of a binomial law, both included, and the
// probability that a draw falls among them.
struct FluctuationInterval {
    int low = 0;
    int high = 0;
    double probability = 0;
    friend bool operator==(const FluctuationInterval&, const FluctuationInterval&) = default;
};

// The narrowest interval of B(trials, p) that holds at least `level` of its
// probability. Of two intervals equally narrow, the one that holds more; of
// two that hold as much, the lower. trials >= 0, 0 <= p <= 1, 0 < level <= 1.
FluctuationInterval narrowestInterval(int trials, double p, double level);

} // namespace kubalia
