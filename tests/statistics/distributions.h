// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chi_square.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kubalia::stats {

// Pearson's statistic of observed counts against expected counts.
double chiSquareStatistic(std::span<const std::int64_t> observed, std::span<const double> expected);

// P(X = k) for X following B(n, p), for every k from 0 to n (Boost.Math).
std::vector<double> binomialMasses(int n, double p);

// Two-sided tail probability of observing k from B(n, p): twice the smaller
// of P(X <= k) and P(X >= k), at most 1, from Boost.Math's binomial law
// (exact, also far in the tails).
double binomialTwoSided(std::int64_t n, double p, std::int64_t k);

// Counts grouped into classes whose expected count is at least `minimum`:
// neighbouring classes are merged from both ends until each is large enough,
// so a chi-square test stays valid where the law's tails are thin.
struct Pooled {
    std::vector<std::int64_t> observed;
    std::vector<double> expected;
};
Pooled poolClasses(std::span<const std::int64_t> observed, std::span<const double> expected, double minimum);

} // namespace kubalia::stats
