// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_chart.h"

#include <algorithm>
#include <cmath>

namespace kubalia {
namespace {

// In twips, from the centre to the end of a stroke, so each cross built here is 200 twips wide and
// high.
constexpr float kHalfCross = 100.0f;

} // namespace

ChartDescription decayChart(float dN, float dN2)
{
    // Shared by the numbers under the throws axis: 220 twips left of the tick and 120 below it,
    // since y grows downwards. The 0 at the origin has its own smaller shift.
    constexpr TwipPoint under{-220, 120};
    return {
        .arithmetic = ChartArithmetic::Single,
        .ticks = {{7, ChartAxis::Vertical, {3, 4}},
                  {6, ChartAxis::Vertical, {1, 2}},
                  {5, ChartAxis::Vertical, {1, 4}},
                  {11, ChartAxis::Horizontal, {3, 4}},
                  {12, ChartAxis::Horizontal, {1, 2}},
                  {13, ChartAxis::Horizontal, {1, 4}}},
        .labels = {{0, ChartAxis::Vertical, {0, 1}, {-600, -240}},
                   {1, ChartAxis::Vertical, {1, 1}, {-dN, -240}},
                   {2, ChartAxis::Vertical, {1, 2}, {-dN2, -240}},
                   {5, ChartAxis::Horizontal, {1, 1}, under},
                   {6, ChartAxis::Horizontal, {3, 4}, under},
                   {7, ChartAxis::Horizontal, {1, 2}, under},
                   {8, ChartAxis::Horizontal, {1, 4}, under},
                   {9, ChartAxis::Horizontal, {0, 1}, {-110, 120}}},
    };
}

// The horizontal stroke comes first here, while uprightCrossAt returns the vertical one first;
// callers pick the strokes by index, so the two orders are not interchangeable.
std::array<TwipSegment, 2> startCross(const ChartFrame& frame)
{
    const float xO = frame.xOrigine, yR = frame.yRepere;
    return {TwipSegment{xO - kHalfCross, yR, xO + kHalfCross, yR}, TwipSegment{xO, yR - kHalfCross, xO, yR + kHalfCross}};
}

float decayX(const ChartFrame& frame, int throwNumber)
{
    return decayXAt(frame, static_cast<float>(throwNumber));
}

float decayY(const ChartFrame& frame, int removed, int total)
{
    return decayYAt(frame, static_cast<float>(removed), total);
}

float decayXAt(const ChartFrame& frame, float throws)
{
    return decayXAt(frame, throws, 40.0f);
}

// Linear from the origin to the reference tick, and beyond it for larger values. With xOrigine
// 1000, xRepere 5000 and 40 throws at the reference, throw 10 falls at 1000 + 4000 × 10 / 40 =
// 2000. throwsAtReference must not be zero.
float decayXAt(const ChartFrame& frame, float throws, float throwsAtReference)
{
    return frame.xOrigine + (frame.xRepere - frame.xOrigine) * throws / throwsAtReference;
}

// Counts down from the reference tick: 0 removed gives yRepere, and all `total` removed gives
// yOrigine, on the throws axis. total must not be zero.
float decayYAt(const ChartFrame& frame, float removed, int total)
{
    return frame.yRepere + (frame.yOrigine - frame.yRepere) * removed / static_cast<float>(total);
}

float throwsAtX(const ChartFrame& frame, float x)
{
    return throwsAtX(frame, x, 40.0f);
}

// Inverse of decayXAt for the same throwsAtReference. It divides by the axis length, so the frame
// must already have been read from the anchors.
float throwsAtX(const ChartFrame& frame, float x, float throwsAtReference)
{
    return (x - frame.xOrigine) * throwsAtReference / (frame.xRepere - frame.xOrigine);
}

std::vector<TwipPoint> theoreticalCurve(const ChartFrame& frame, int faces, int total, float lastThrow,
                                        float throwsAtReference)
{
    // Past 500 throws on the axis, four points a throw would be more points
    // than the chart has pixels.
    const float kPointsPerThrow = lastThrow > 500 ? 2000 / lastThrow : 4;
    // Chance that a die stays in play after one throw, 5/6 with six faces.
    const double keep = 1.0 - 1.0 / faces;
    // Rounded up so that the curve reaches lastThrow even between two steps: 45.3 throws at four
    // points each give 181.2, hence 182 steps.
    const int steps = static_cast<int>(std::ceil(lastThrow * kPointsPerThrow));
    std::vector<TwipPoint> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        // The rounded-up last step would overshoot (182 / 4 = 45.5), so it is brought back to
        // 45.3.
        const float n = std::min(static_cast<float>(i) / kPointsPerThrow, lastThrow);
        const double removed = total * (1.0 - std::pow(keep, static_cast<double>(n)));
        points.push_back({decayXAt(frame, n, throwsAtReference), decayYAt(frame, static_cast<float>(removed), total)});
    }
    return points;
}

// Six faces give 0.6931 / ln(1.2), about 3.80 throws. The cast keeps 6 / 5 from being cut to 1,
// whose logarithm is 0. faces must be at least 2.
double halfLifeThrows(int faces)
{
    return std::log(2.0) / std::log(static_cast<double>(faces) / (faces - 1));
}

// total must exceed 1, as ln 1 = 0 would make the divisor zero.
float decayLnYAt(const ChartFrame& frame, double lnN, int total)
{
    const double top = std::log(static_cast<double>(total));
    return static_cast<float>(frame.yOrigine + (frame.yRepere - frame.yOrigine) * (lnN / top));
}

std::array<TwipPoint, 2> lnLine(const ChartFrame& frame, double intercept, double slope, int total, float lastThrow)
{
    double end = lastThrow;
    // Only a falling line that starts above zero meets the axis after throw 0. With intercept
    // 5.298 (ln 200) and slope -0.1823, it does so near throw 29.1, and a smaller lastThrow still
    // wins.
    if (slope < 0 && intercept > 0)
        end = std::min(end, -intercept / slope);
    const double lnEnd = intercept + slope * end;
    return {TwipPoint{decayXAt(frame, 0), decayLnYAt(frame, intercept, total)},
            TwipPoint{decayXAt(frame, static_cast<float>(end)), decayLnYAt(frame, lnEnd, total)}};
}

std::array<TwipSegment, 2> uprightCrossAt(float x, float y)
{
    return {TwipSegment{x, y - kHalfCross, x, y + kHalfCross}, TwipSegment{x - kHalfCross, y, x + kHalfCross, y}};
}

std::array<TwipSegment, 2> uprightCross(const ChartFrame& frame, int throwNumber, int removed, int total)
{
    return uprightCrossAt(decayX(frame, throwNumber), decayY(frame, removed, total));
}

std::array<TwipSegment, 2> diagonalCross(const ChartFrame& frame, int throwNumber, int removed, int total)
{
    return diagonalCrossAt(decayX(frame, throwNumber), decayY(frame, removed, total));
}

// The first stroke runs from upper right to lower left, the second from upper left to lower right.
std::array<TwipSegment, 2> diagonalCrossAt(float x, float y)
{
    return {TwipSegment{x + kHalfCross, y - kHalfCross, x - kHalfCross, y + kHalfCross},
            TwipSegment{x - kHalfCross, y - kHalfCross, x + kHalfCross, y + kHalfCross}};
}

} // namespace kubalia
