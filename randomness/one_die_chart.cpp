// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_die_chart.h"

namespace kubalia {

// Describes the one-die chart as fractions of its two axes, and maps faces and counts to twips
// between a frame's origin and its reference ticks.
ChartDescription oneDieChart()
{
    ChartDescription chart{.arithmetic = ChartArithmetic::Double};
    const Fraction counts[] = {{3, 4}, {1, 2}, {1, 4}};
    for (int i = 0; i < 3; ++i)
        chart.ticks.push_back({7 - i, ChartAxis::Vertical, counts[i]});
    for (int face = 5; face >= 1; --face)
        chart.ticks.push_back({16 - face, ChartAxis::Horizontal, {face, 6}});

    constexpr TwipPoint leftOfAxis{-960, -240};
    constexpr TwipPoint underAxis{-220, 120};
    chart.labels = {{1, ChartAxis::Vertical, {1, 1}, leftOfAxis}, {2, ChartAxis::Vertical, {1, 2}, leftOfAxis}};
    for (int face = 6; face >= 1; --face)
        chart.labels.push_back({11 - face, ChartAxis::Horizontal, {face, 6}, underAxis});
    return chart;
}

// From 1620 to 8760, face 5 falls at 1620 + 5 * 7140 / 6 = 7570.
double oneDieFaceX(const ChartFrame& frame, int face)
{
    const double xOrigine = frame.xOrigine;
    return xOrigine + face * (static_cast<double>(frame.xRepere) - xOrigine) / 6;
}

// y grows downwards, so a larger count gives a smaller y.
double oneDieCountY(const ChartFrame& frame, double count)
{
    const double yOrigine = frame.yOrigine;
    return yOrigine - (yOrigine - static_cast<double>(frame.yRepere)) * count / kOneDieReferenceCount;
}

std::optional<TwipRect> oneDieBar(const ChartFrame& frame, int face, int count)
{
    if (count <= 0)
        return std::nullopt;
    // 30 throws on a span of 3990 give a bar 1995 high; beyond 60 it rises past the reference
    // tick.
    const double height = (static_cast<double>(frame.yOrigine) - frame.yRepere) * count / kOneDieReferenceCount;
    return TwipRect{oneDieFaceX(frame, face) - kOneDieBarWidth / 2, frame.yOrigine - height, kOneDieBarWidth, height};
}

} // namespace kubalia
