// SPDX-License-Identifier: GPL-3.0-or-later
#include "distributions.h"

#include <boost/math/distributions/binomial.hpp>

#include <algorithm>
#include <stdexcept>

namespace kubalia::stats {

// Does the sums behind goodness-of-fit and binomial tests, with no shared state. Pooling sparse
// classes keeps observed and expected counts in step, so its result can go straight to the
// chi-square sum, which throws when sizes differ.
double chiSquareStatistic(std::span<const std::int64_t> observed, std::span<const double> expected)
{
    if (observed.size() != expected.size())
        throw std::invalid_argument("observed and expected differ in size");
    double sum = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double diff = static_cast<double>(observed[i]) - expected[i];
        sum += diff * diff / expected[i];
    }
    return sum;
}

std::vector<double> binomialMasses(int n, double p)
{
    const boost::math::binomial_distribution<double> law(n, p);
    std::vector<double> masses(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k)
        masses[static_cast<std::size_t>(k)] = boost::math::pdf(law, k);
    return masses;
}

double binomialTwoSided(std::int64_t n, double p, std::int64_t k)
{
    if (k < 0 || k > n)
        return 0.0;
    const boost::math::binomial_distribution<double> law(static_cast<double>(n), p);
    const double below = boost::math::cdf(law, static_cast<double>(k));
    // The complement at k - 1 is P(X > k - 1), which still counts k; k = 0 would pass -1, outside
    // the law's range.
    const double above = k == 0 ? 1.0 : boost::math::cdf(boost::math::complement(law, static_cast<double>(k - 1)));
    // Both tails count k, so doubling can pass 1: B(2, 0.5) at k = 1 gives 0.75 twice, hence 1.5,
    // capped.
    return std::min(1.0, 2.0 * std::min(below, above));
}

Pooled poolClasses(std::span<const std::int64_t> observed, std::span<const double> expected, double minimum)
{
    Pooled pooled;
    std::int64_t o = 0;
    double e = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        o += observed[i];
        e += expected[i];
        // Classes close from the low end: with minimum 5, expected 0.5, 1.5 and 4 close at 6.
        if (e >= minimum) {
            pooled.observed.push_back(o);
            pooled.expected.push_back(e);
            o = 0;
            e = 0;
        }
    }
    // What is left at the high end joins the last class.
    if (e > 0 || o > 0) {
        // No class reached the minimum, so one undersized class keeps the totals.
        if (pooled.expected.empty()) {
            pooled.observed.push_back(o);
            pooled.expected.push_back(e);
        } else {
            pooled.observed.back() += o;
            pooled.expected.back() += e;
        }
    }
    return pooled;
}

} // namespace kubalia::stats
