// SPDX-License-Identifier: GPL-3.0-or-later
// The chi-square law's upper tail, for the statistical tests of every folder
// (header only: the tests of the program's libraries run where the
// whole-program statistics library is not built).
#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kubalia::stats {
namespace detail {

// Regularised lower incomplete gamma P(a, x) by its series (x < a + 1).
inline double lowerGammaSeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < 10000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * 1e-17)
            break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Regularised upper incomplete gamma Q(a, x) by Lentz's continued fraction
// (x >= a + 1), accurate where Q is tiny.
inline double upperGammaFraction(double a, double x)
{
    constexpr double tiny = std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < 1e-16)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

} // namespace detail

// P(X >= x) for X following the chi-square law with `degrees` degrees of freedom:
// the regularised upper incomplete gamma function Q(degrees / 2, x / 2).
inline double chiSquareSurvival(double x, int degrees)
{
    if (degrees <= 0)
        throw std::invalid_argument("chi-square needs at least one degree of freedom");
    if (x <= 0)
        return 1.0;
    const double a = degrees / 2.0;
    const double half = x / 2.0;
    return half < a + 1.0 ? 1.0 - detail::lowerGammaSeries(a, half) : detail::upperGammaFraction(a, half);
}

} // namespace kubalia::stats
