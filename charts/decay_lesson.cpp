// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_lesson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kubalia {

// Works out the figures of the ln N lesson from dice counts and turns them into its French texts.
// Nothing is kept between calls: a fit comes back as a LogLine, which the text functions format
// with decimals chosen from its slope error. The half-life takes a separate path, interpolated
// between two throws and not read off the line. The table export makes its own fits from the
// series it is given.
std::optional<LogLine> fitLogDecay(std::span<const std::int32_t> left, int floor)
{
    // The counts never grow, so the points with enough dice are the first ones.
    std::size_t points = 0;
    // The second test matters only for a floor of 0 or less: it keeps a zero count out of the
    // logarithm.
    while (points < left.size() && left[points] >= floor && left[points] > 0)
        ++points;
    // A single point would leave sxx at 0 and the slope undefined.
    if (points < 2)
        return std::nullopt;

    double weights = 0, sumX = 0, sumY = 0;
    for (std::size_t n = 0; n < points; ++n) {
        const double w = left[n];
        weights += w;
        sumX += w * static_cast<double>(n);
        sumY += w * std::log(static_cast<double>(left[n]));
    }
    const double meanX = sumX / weights;
    const double meanY = sumY / weights;
    double sxx = 0, sxy = 0;
    // Counts 100 and 50 give meanX 1/3, sxx 33.3 and sxy −23.1, so the slope is −0.693, which is
    // −ln 2.
    for (std::size_t n = 0; n < points; ++n) {
        const double w = left[n];
        const double dx = static_cast<double>(n) - meanX;
        sxx += w * dx * dx;
        sxy += w * dx * (std::log(static_cast<double>(left[n])) - meanY);
    }
    LogLine line;
    line.slope = sxy / sxx;
    line.intercept = meanY - line.slope * meanX;
    line.lastThrow = static_cast<int>(points) - 1;

    // The slope is Σ c_n ln N_n with c_n = w_n (n − x̄) / Sxx. In a binomial
    // decay that keeps a share q a throw, ln N_n has the variance
    // v_n = (q⁻ⁿ − 1) / N0 and the covariance v_min(m, n): each throw adds
    // its own scatter to every later point. So Var(slope) = Σ (v_k − v_{k−1}) C_k²,
    // with C_k = Σ_{n ≥ k} c_n.
    const double q = std::exp(line.slope);
    const double total = left[0];
    // The extra zero entry lets the backward sum read tail[n + 1] at the last point too.
    std::vector<double> tail(points + 1, 0.0);
    for (std::size_t n = points; n-- > 0;)
        tail[n] = tail[n + 1] + left[n] * (static_cast<double>(n) - meanX) / sxx;
    double variance = 0, previous = 0;
    // Throw 0 adds nothing, as v is 0 there. With counts 100 and 50, q is 0.5, v_1 is 0.01 and C_1
    // is 1, so the slope's error is 0.1.
    for (std::size_t k = 0; k < points; ++k) {
        const double v = (std::pow(q, -static_cast<double>(k)) - 1) / total;
        variance += (v - previous) * tail[k] * tail[k];
        previous = v;
    }
    line.slopeError = std::sqrt(variance);
    return line;
}

std::optional<double> measuredHalfLife(std::span<const std::int32_t> left)
{
    if (left.empty() || left[0] <= 0)
        return std::nullopt;
    const double half = left[0] / 2.0;
    for (std::size_t n = 1; n < left.size(); ++n) {
        // A count exactly at half is not yet a crossing. The next lower count then finds `before`
        // equal to half and returns that earlier throw: 200, 100, 50 gives 1.
        if (left[n] >= half)
            continue;
        const double before = left[n - 1];
        const double after = left[n];
        const double start = static_cast<double>(n - 1);
        if (after <= 0)
            return start + (before - half) / before;
        // Here before ≥ half > after > 0, so the divisor is positive. Counts 200, 120, 80 give 1 +
        // 0.182 / 0.405, about 1.45.
        return start + (std::log(before) - std::log(half)) / (std::log(before) - std::log(after));
    }
    return std::nullopt;
}

std::optional<Spread> spreadOf(std::span<const double> values)
{
    if (values.empty())
        return std::nullopt;
    Spread spread;
    spread.count = static_cast<int>(values.size());
    for (double v : values)
        spread.mean += v;
    spread.mean /= spread.count;
    // The sample deviation divides by count − 1, so a single value skips this and keeps the
    // default 0.
    if (spread.count > 1) {
        double squares = 0;
        for (double v : values)
            squares += (v - spread.mean) * (v - spread.mean);
        spread.standardDeviation = std::sqrt(squares / (spread.count - 1));
    }
    return spread;
}

double lambdaOf(int faces)
{
    // `faces` must be at least 2. The cast avoids integer division, where 6 / 5 would be 1 and its
    // logarithm 0.
    return std::log(static_cast<double>(faces) / (faces - 1));
}

std::vector<int> lnTicks(int total)
{
    // With no dice or one, the axis has the single tick 0.
    const double top = total > 1 ? std::log(static_cast<double>(total)) : 0.0;
    constexpr int kMostTicks = 7;
    int step = 1;
    for (int decade = 1;; decade *= 10) {
        const int steps[] = {decade, 2 * decade, 5 * decade};
        bool found = false;
        // `found` keeps the smallest step that fits. A million dice have ln N0 = 13.8: step 1
        // needs 14 ticks, step 2 exactly 7.
        for (int s : steps)
            if (!found && std::floor(top / s) + 1 <= kMostTicks) {
                step = s;
                found = true;
            }
        if (found)
            break;
    }
    std::vector<int> ticks;
    // A tick exactly at ln N0 stays: the reference is the same height.
    for (int t = 0; t <= top + 1e-9; t += step)
        ticks.push_back(t);
    return ticks;
}

std::string decimalText(double value, int decimals, std::string_view decimal, std::string_view minus)
{
    // In whole units of the last decimal, so that no locale of the C library
    // (Qt sets the user's) changes the text, and rounding is done once.
    const double unit = std::pow(10.0, decimals);
    // The scaled value must fit a long long. The sign is later taken from `units`, since −0.18 has
    // a whole part of 0, which carries none.
    const long long units = std::llround(value * unit);
    const long long whole = std::llabs(units) / static_cast<long long>(unit);
    // No "−0,000": a value that rounds to zero has no sign.
    std::string text = units < 0 ? std::string(minus) : std::string();
    text += std::to_string(whole);
    if (decimals > 0) {
        // The remainder loses its leading zeros, so it is padded below: 3.05 with two decimals is
        // 305 units, remainder 5, written "05".
        const std::string fraction = std::to_string(std::llabs(units) % static_cast<long long>(unit));
        text += decimal;
        text += std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

int lambdaDecimals(double slopeError)
{
    constexpr int kFewest = 3;
    // Written as a negation so that NaN is caught as well. An error of 0 arises when no die left
    // during the fitted throws.
    if (!(slopeError > 0) || !std::isfinite(slopeError))
        return kFewest;
    // The decimal of the error's first significant digit once rounded to
    // that digit: 0,00096 rounds to 0,001, three decimals.
    int place = static_cast<int>(std::floor(-std::log10(slopeError))) + 1;
    const double scale = std::pow(10.0, place);
    // 0.00096 starts at place 4, where it reads 9.6 and rounds to 10, a digit too many, so one
    // decimal is dropped.
    if (std::round(slopeError * scale) >= 10)
        --place;
    return std::clamp(place, kFewest, 12);
}

std::string fitText(const LogLine& line, std::string_view decimal)
{
    const int decimals = lambdaDecimals(line.slopeError);
    // The sign becomes the operator between the two terms, hence the absolute value in the text.
    const double lambda = -line.slope;
    return "ln N = " + decimalText(line.intercept, 2, decimal) + (lambda >= 0 ? " − " : " + ")
        + decimalText(std::fabs(lambda), decimals, decimal) + " × n";
}

std::string lambdaText(const LogLine& line, int faces, std::string_view decimal)
{
    const int decimals = lambdaDecimals(line.slopeError);
    return "λ mesuré : " + decimalText(-line.slope, decimals, decimal) + " ± "
        + decimalText(line.slopeError, decimals, decimal) + " par lancer ; théorie : ln(" + std::to_string(faces) + '/'
        + std::to_string(faces - 1) + ") = " + decimalText(lambdaOf(faces), decimals, decimal);
}

double halfLifeScatter(int total, int faces)
{
    return 1.0 / (lambdaOf(faces) * std::sqrt(static_cast<double>(total)));
}

int halfLifeDecimals(int total, int faces)
{
    // This uses the expected scatter, not the measured value, so the decimals stay the same
    // throughout a game. With six faces, 10,000 dice scatter by 0.055 (one decimal) and 20,000 by
    // 0.039 (two).
    return halfLifeScatter(total, faces) < 0.05 ? 2 : 1;
}

std::string measuredHalfLifeText(double halfLife, int total, int faces, std::string_view decimal)
{
    return "Demi-vie mesurée : " + decimalText(halfLife, halfLifeDecimals(total, faces), decimal) + " lancers";
}

std::string withLnColumns(std::string_view table, std::span<const LessonSeries> series, std::string_view decimal)
{
    constexpr int kTableDecimals = 6;
    const auto cell = [&](double v) { return decimalText(v, kTableDecimals, decimal, "-"); };
    std::string text;
    std::size_t row = 0, start = 0;
    // Row 0 is the header and row r holds throw r − 1. A last line without a newline is still
    // handled, and gains one.
    while (start < table.size()) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos)
            end = table.size();
        text += table.substr(start, end - start);
        for (const LessonSeries& s : series) {
            // The tab is written even when the cell stays empty, so that later populations keep
            // their columns.
            text += '\t';
            if (row == 0)
                text += s.name;
            else if (row - 1 < s.left.size() && s.left[row - 1] > 0)
                text += cell(std::log(static_cast<double>(s.left[row - 1])));
        }
        text += '\n';
        start = end + 1;
        ++row;
    }

    std::vector<std::optional<LogLine>> fits;
    // Fits follow the order of `series`, so each lands under its own ln N column. They use the
    // default floor, the one the heading below quotes.
    for (const LessonSeries& s : series)
        fits.push_back(fitLogDecay(s.left));
    // Writes one row of the fit block; a population without a fit gets an empty cell, and `value`
    // is not called for it.
    const auto line = [&](const char* title, auto value) {
        text += title;
        for (const std::optional<LogLine>& fit : fits) {
            text += '\t';
            if (fit)
                text += value(*fit);
        }
        text += '\n';
    };
    text += "\nDroite ln N = a + b × n (moindres carrés, N ≥ " + std::to_string(kFitFloor) + ", pondérés par N)";
    for (const LessonSeries& s : series)
        text += '\t' + s.name;
    text += '\n';
    line("Ordonnée à l'origine a", [&](const LogLine& f) { return cell(f.intercept); });
    line("Pente b (par lancer)", [&](const LogLine& f) { return cell(f.slope); });
    line("λ mesuré = −b (par lancer)", [&](const LogLine& f) { return cell(-f.slope); });
    line("Écart type de λ", [&](const LogLine& f) { return cell(f.slopeError); });
    line("Dernier lancer ajusté", [&](const LogLine& f) { return std::to_string(f.lastThrow); });
    return text;
}

} // namespace kubalia
