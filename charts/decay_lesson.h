// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The probability of leaving at each throw of a die with `faces` faces, as
// the ln N view reads it off the slope: ln(k/(k−1)).
double lambdaOf(int faces);

// The ticks of the ln N axis, from 0 to ln N0: every multiple of the first
// step of 1, 2, 5, 10, 20 ... that puts at most seven ticks on the axis
// (0, 1 ... 5 for 200 dice; 0, 2 ... 12 for a million).
std::vector<int> lnTicks(int total);

// The lesson's texts, with the user's decimal separator `decimal`.
// λ takes three decimals, or more where its error needs them: the error
// rounded to one significant digit sets the last decimal of λ, the error
// and the theory alike.
int lambdaDecimals(double slopeError);
// "ln N = 12,82 − 0,1823 × n": the intercept with two decimals.
std::string fitText(const LogLine& line, std::string_view decimal);
// "λ mesuré : 0,1823 ± 0,0002 par lancer ; théorie : ln(6/5) = 0,1823".
std::string lambdaText(const LogLine& line, int faces, std::string_view decimal);

// How far a game's half-life falls from the law's, in throws: ln N at the
// crossing scatters by 1/√N0 (its variance (2 − 1)/N0), and the curve
// falls by λ a throw there, so 1/(λ √N0): 0,39 throw with 200 dice, 0,005
// with a million.
double halfLifeScatter(int total, int faces);
// Two decimals where the scatter is under 0,05 throw, else one.
int halfLifeDecimals(int total, int faces);
// "Demi-vie mesurée : 3,80 lancers".
std::string measuredHalfLifeText(double halfLife, int total, int faces, std::string_view decimal);

// A number with `decimals` decimals and the separator `decimal`, `minus` for
// its sign (a spreadsheet reads only "-"), and no sign on a value that
// rounds to zero.
std::string decimalText(double value, int decimals, std::string_view decimal, std::string_view minus = "−");

// What "Copier les données" adds in the ln N view: `table` (tab-separated,
// a header line then one line per throw from 0) with one ln N column per
// population (empty where no die is left), and below it the fit of each.
struct LessonSeries {
    std::string name;                 // the column's title: "ln N", "ln N (6 faces)"
    std::span<const std::int32_t> left; // dice left after each throw
};
std::string withLnColumns(std::string_view table, std::span<const LessonSeries> series, std::string_view decimal);

} // namespace kubalia
