// SPDX-License-Identifier: GPL-3.0-or-later
#include "distributions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace kubalia::stats {

// Supplies the numbers behind the fairness checks: binomial probabilities, exact binomial tails,
// and Pearson's statistic with the class merging it relies on. For a goodness-of-fit check, masses
// scaled by the number of trials become expected counts, which are pooled and then compared with
// the observed ones. The functions share no state. Here every expected count must be above zero
// because it is a divisor.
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

// Works in logarithms because factorials overflow a double from 171! on. p must lie strictly
// between 0 and 1: at p = 0, k = 0 gives 0 * log(0), a NaN.
std::vector<double> binomialMasses(int n, double p)
{
    std::vector<double> masses(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k)
        masses[static_cast<std::size_t>(k)] =
            std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p) +
                     (n - k) * std::log1p(-p));
    return masses;
}

double binomialTwoSided(std::int64_t n, double p, std::int64_t k)
{
    if (k < 0 || k > n)
        return 0.0;
    const double nd = static_cast<double>(n);
    const double kd = static_cast<double>(k);
    const double logMass = std::lgamma(nd + 1) - std::lgamma(kd + 1) - std::lgamma(nd - kd + 1) +
                           kd * std::log(p) + (nd - kd) * std::log1p(-p);
    // Sum the tail on the far side of the mean from k, where the masses only
    // shrink; successive masses differ by the ratio (n-i)/(i+1) * p/(1-p).
    const double odds = p / (1 - p);
    // For B(100, 1/6), with mean 16.67, k = 17 sums upward to 100 and k = 5 downward to 0.
    const bool upper = kd >= nd * p;
    double term = 1.0;
    double sum = 1.0;
    for (std::int64_t i = k; upper ? i < n : i > 0; upper ? ++i : --i) {
        const double id = static_cast<double>(i);
        term *= upper ? (nd - id) / (id + 1) * odds : id / (nd - id + 1) / odds;
        sum += term;
        // Later terms are smaller still and too small to change the sum in double precision.
        if (term < sum * 1e-17)
            break;
    }
    // The sum is relative to the mass at k, so that mass is multiplied back in only here.
    const double tail = std::exp(logMass) * sum;
    // The tail includes k itself and can pass one half: B(1, 0.1) at k = 0 has 0.9, doubling to
    // 1.8.
    return std::min(1.0, 2.0 * tail);
}

Pooled poolClasses(std::span<const std::int64_t> observed, std::span<const double> expected, double minimum)
{
    Pooled pooled;
    std::int64_t o = 0;
    double e = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        o += observed[i];
        e += expected[i];
        if (e >= minimum) {
            pooled.observed.push_back(o);
            pooled.expected.push_back(e);
            o = 0;
            e = 0;
        }
    }
    // What is left at the high end joins the last class.
    if (e > 0 || o > 0) {
        // No class reached the minimum, so everything forms one class, which may stay below it.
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
