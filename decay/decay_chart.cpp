// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_chart.h"

#include <algorithm>
#include <cmath>

namespace kubalia {
namespace {

// Converts throws and dice counts into chart positions in twips. setUpDecayChart() has to run
// first, because it stores the origin and the two reference ticks in the shared module and the
// conversions read them from there. Throw 0 lies at xOrigine and throw 40 at xRepere; no dice
// removed lies at yRepere and all removed at yOrigine. The curve and the crosses for a given throw
// go through the same conversions, so they line up.
constexpr float kHalfCross = 100.0f;

} // namespace

DecayChartSetup setUpDecayChart(const DecayAxes& axes, float dN, float dN2, Module1& shared)
{
    // Only first end points are read, which relies on the axes and ticks being exactly vertical or
    // horizontal.
    shared.xOrigine = axes.verticalAxis.x1;
    shared.yOrigine = axes.horizontalAxis.y1;
    shared.xRepere = axes.throwTick.x1;
    shared.yRepere = axes.diceTick.y1;
    const float xO = shared.xOrigine, yO = shared.yOrigine, xR = shared.xRepere, yR = shared.yRepere;

    DecayChartSetup setup;
    const float fractions[3] = {0.75f, 0.5f, 0.25f};
    for (int i = 0; i < 3; ++i) {
        // With yO = 4000 and yR = 1000, the 3/4 tick lands at 4000 - 3000 * 0.75 = 1750.
        const float y = yO - (yO - yR) * fractions[i];
        setup.diceTicks[i] = {axes.diceTick.x1, y, axes.diceTick.x2, y};
        const float x = xO + (xR - xO) * fractions[i];
        setup.throwTicks[i] = {x, axes.throwTick.y1, x, axes.throwTick.y2};
    }

    const float axisX = axes.verticalAxis.x1;
    const float axisY = axes.horizontalAxis.y1;
    setup.labels[0] = {axisX - 600, axisY - 240};
    setup.labels[1] = {axisX - dN, axes.diceTick.y1 - 240};
    // Uses the half-way tick, so the loop above must have run.
    setup.labels[2] = {axisX - dN2, setup.diceTicks[1].y1 - 240};
    setup.labels[5] = {axes.throwTick.x1 - 220, axisY + 120};
    for (int i = 0; i < 3; ++i)
        setup.labels[6 + i] = {setup.throwTicks[i].x1 - 220, axisY + 120};
    setup.labels[9] = {axisX - 110, axisY + 120};

    // Throw 0 with no die removed. The horizontal arm comes first here, while uprightCross()
    // returns the vertical one first.
    setup.startMarker[0] = {xO - kHalfCross, yR, xO + kHalfCross, yR};
    setup.startMarker[1] = {xO, yR - kHalfCross, xO, yR + kHalfCross};
    return setup;
}

float decayX(const Module1& anchors, int throwNumber)
{
    return decayXAt(anchors, static_cast<float>(throwNumber));
}

float decayY(const Module1& anchors, int removed, int total)
{
    return decayYAt(anchors, static_cast<float>(removed), total);
}

float decayXAt(const Module1& anchors, float throws)
{
    // Not clamped: throws beyond 40 fall to the right of the reference tick.
    return anchors.xOrigine + (anchors.xRepere - anchors.xOrigine) * throws / 40.0f;
}

float decayYAt(const Module1& anchors, float removed, int total)
{
    // total must not be zero. With yRepere = 1000 and yOrigine = 4000, 50 of 200 dice removed
    // gives 1750, level with the 3/4 tick.
    return anchors.yRepere + (anchors.yOrigine - anchors.yRepere) * removed / static_cast<float>(total);
}

float throwsAtX(const Module1& anchors, float x)
{
    // Inverse of decayXAt(); the two x anchors must differ, or this divides by zero.
    return (x - anchors.xOrigine) * 40.0f / (anchors.xRepere - anchors.xOrigine);
}

std::vector<PointTwips> theoreticalCurve(const Module1& anchors, int faces, int total, float lastThrow)
{
    constexpr int kPointsPerThrow = 4;
    const double keep = 1.0 - 1.0 / faces;
    // Rounding up keeps the final partial step, and min() below stops it at lastThrow: 45.1 throws
    // give 181 steps, the last at 45.1 instead of 45.25.
    const int steps = static_cast<int>(std::ceil(lastThrow * kPointsPerThrow));
    std::vector<PointTwips> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const float n = std::min(static_cast<float>(i) / kPointsPerThrow, lastThrow);
        const double removed = total * (1.0 - std::pow(keep, static_cast<double>(n)));
        points.push_back({decayXAt(anchors, n), decayYAt(anchors, static_cast<float>(removed), total)});
    }
    return points;
}

std::array<Segment, 2> uprightCross(const Module1& anchors, int throwNumber, int removed, int total)
{
    const float x = decayX(anchors, throwNumber);
    const float y = decayY(anchors, removed, total);
    return {Segment{x, y - kHalfCross, x, y + kHalfCross}, Segment{x - kHalfCross, y, x + kHalfCross, y}};
}

std::array<Segment, 2> diagonalCross(const Module1& anchors, int throwNumber, int removed, int total)
{
    return diagonalCrossAt(decayX(anchors, throwNumber), decayY(anchors, removed, total));
}

std::array<Segment, 2> diagonalCrossAt(float x, float y)
{
    return {Segment{x + kHalfCross, y - kHalfCross, x - kHalfCross, y + kHalfCross},
            Segment{x - kHalfCross, y - kHalfCross, x + kHalfCross, y + kHalfCross}};
}

} // namespace kubalia
