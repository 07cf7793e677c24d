// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace kubalia {

// What a lesson draws from one decay game, from the dice left after each
// throw (`left[0]` the whole population, `left[n]` after throw n).

// Below this many dice ln N scatters too much to carry the fit, and a throw
// that leaves none has no logarithm at all.
inline constexpr int kFitFloor = 10;

// The straight line ln N = intercept + slope × n.
struct LogLine {
    double intercept = 0;
    double slope = 0;
    // The standard error of the slope, what the throws allow (see fitLogDecay).
    double slopeError = 0;
    int lastThrow = 0; // the last throw the fit went through (the first is 0)
};

// The least-squares line of ln N against the throw number, through every
// throw that leaves at least `floor` dice, each point weighted by its dice.
// ln N of n dice scatters by about 1/√n, so an unweighted fit would be led by
// its last, most scattered points and measure λ about ten times less
// precisely than the throws allow with a million dice. The slope's error is
// the model's: ln N after one throw carries the scatter of every throw before
// it, so the points are not independent and the residuals' spread would
// understate it about sixfold. It is the error of a binomial decay whose
// probability of leaving is the one the fit measured. None before two points.
std::optional<LogLine> fitLogDecay(std::span<const std::int32_t> left, int floor = kFitFloor);

// The throw, as a real number, at which the curve crosses half the dice of
// throw 0, interpolated in ln N between the two throws around it (the law is
// a straight line there; interpolating N itself is biased). None until fewer
// than half the dice are left. A throw that leaves no die has no logarithm:
// that crossing is interpolated in N.
std::optional<double> measuredHalfLife(std::span<const std::int32_t> left);

// The mean and sample standard deviation of a few values (the half-lives of
// kept games); the deviation is 0 for a single value. None for no value.
struct Spread {
    double mean = 0;
    double standardDeviation = 0;
    int count = 0;
};
std::optional<Spread> spreadOf(std::span<const double> values);

} // namespace kubalia
