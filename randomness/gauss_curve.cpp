// SPDX-License-Identifier: GPL-3.0-or-later
#include "gauss_curve.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kubalia {
namespace {

// Three-decimal stand-ins for sqrt(2 pi) and e, used on purpose: the drawn
// heights are defined with them.
constexpr double kSqrtTwoPi = 2.507;
constexpr double kE = 2.718;
// The density one standard deviation from the mean, relative to the peak: e^(-1/2).
const double kSideHeight = std::pow(kE, -0.5);

// The curve runs from class 0 to the reference tick's class, a hundred points a class.
constexpr int kLastClass = SixesChart::kClassSteps;
constexpr int kPointsPerClass = 100;
constexpr double kStep = 1.0 / kPointsPerClass;
constexpr int kPoints = kLastClass * kPointsPerClass;

} // namespace

GaussPlot traceGauss(const SixesChart& chart)
{
    GaussPlot plot;
    const SixesChartMemory& memory = chart.memory();
    const double m = memory.Moyenne;
    const double s = memory.EcartType;
    if (memory.CourbeAffichee == 0 || s == 0)
        return plot;

    const double throws = chart.shared().NbLancer;
    const double yAxis = chart.frame().yOrigine;
    const double peak = throws / (s * kSqrtTwoPi); // A: the height at the mean
    const double sideY = chart.countY(peak * kSideHeight);
    const double xs[] = {chart.classX(m - s), chart.classX(m), chart.classX(m + s)};
    const double tops[] = {sideY, chart.countY(peak), sideY};
    for (std::size_t i = 0; i < plot.lines.size(); ++i)
        plot.lines[i] = {xs[i], yAxis, xs[i], tops[i]};
    plot.shown = true;

    plot.points.reserve(kPoints);
    // The running value is accumulated, not recomputed from a counter: it
    // passes the last class just after the point before it, which gives the
    // curve its kPoints points.
    const double twoVariances = 2 * std::pow(s, 2);
    const double densityAtMean = 1 / (s * kSqrtTwoPi);
    for (double u = 0; u <= kLastClass; u += kStep) {
        // The exponent and x are single precision, as the curve was always drawn.
        const float exponent = static_cast<float>(-std::pow(u - m, 2) / twoVariances);
        const double density = std::pow(kE, static_cast<double>(exponent)) * densityAtMean;
        const float x = static_cast<float>(chart.classX(u));
        // To the nearest twip, a half to the even one (the default rounding mode).
        const double y = std::nearbyint(chart.countY(throws * density));
        // Only a spread far narrower than any real series puts a point this far off the window.
        if (y < std::numeric_limits<std::int16_t>::min() || y > std::numeric_limits<std::int16_t>::max())
            continue;
        plot.points.push_back({x, y});
    }
    return plot;
}

} // namespace kubalia
