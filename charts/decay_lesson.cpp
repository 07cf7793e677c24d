// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_lesson.h"

#include <cmath>
#include <vector>

namespace kubalia {

std::optional<LogLine> fitLogDecay(std::span<const std::int32_t> left, int floor)
{
    // The counts never grow, so the points with enough dice are the first ones.
    std::size_t points = 0;
    while (points < left.size() && left[points] >= floor && left[points] > 0)
        ++points;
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
    std::vector<double> tail(points + 1, 0.0);
    for (std::size_t n = points; n-- > 0;)
        tail[n] = tail[n + 1] + left[n] * (static_cast<double>(n) - meanX) / sxx;
    double variance = 0, previous = 0;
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
        if (left[n] >= half)
            continue;
        const double before = left[n - 1];
        const double after = left[n];
        const double start = static_cast<double>(n - 1);
        if (after <= 0)
            return start + (before - half) / before;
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
    if (spread.count > 1) {
        double squares = 0;
        for (double v : values)
            squares += (v - spread.mean) * (v - spread.mean);
        spread.standardDeviation = std::sqrt(squares / (spread.count - 1));
    }
    return spread;
}

} // namespace kubalia
