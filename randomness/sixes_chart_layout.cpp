// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_chart_layout.h"

namespace kubalia {

SixesAnchors anchorsOf(const SixesAxes& axes)
{
    return {.xOrigine = static_cast<float>(axes.verticalAxis.x1),
            .yOrigine = static_cast<float>(axes.horizontalAxis.y1),
            .xRepere = static_cast<float>(axes.class40Tick.x1),
            .yRepere = static_cast<float>(axes.fullScaleTick.y1)};
}

SixesChartLayout layOutSixesChart(const SixesAxes& axes, const SixesChart& chart)
{
    const Module1& a = chart.shared();
    const double xSpan = static_cast<double>(a.xRepere) - a.xOrigine;
    const double ySpan = static_cast<double>(a.yOrigine) - a.yRepere;
    SixesChartLayout layout;

    const double halfY = a.yOrigine - 0.5 * ySpan;
    layout.halfScaleTick = {axes.fullScaleTick.x1, halfY, axes.fullScaleTick.x2, halfY};

    const double fractions[] = {0.75, 0.5, 0.25};
    for (std::size_t i = 0; i < layout.classTicks.size(); ++i) {
        const double x = a.xOrigine + fractions[i] * xSpan;
        layout.classTicks[i] = {x, axes.class40Tick.y1, x, axes.class40Tick.y2};
    }

    const double labelLeft = axes.verticalAxis.x1 - 860;
    layout.fullScaleLabel = {labelLeft, a.yRepere - 240.0};
    layout.halfScaleLabel = {labelLeft, a.yOrigine - ySpan / 2 - 240};
    // The count 0 stands level with the horizontal axis, as the other counts
    // stand level with their ticks; designed 900 twips higher, it read as a
    // count of 8 to 100 depending on the scale.
    layout.zeroCountLabel = {axes.verticalAxis.x1 - 420, a.yOrigine - 240.0};

    const int classes[] = {40, 10, 20, 30, 0};
    for (std::size_t i = 0; i < layout.classLabels.size(); ++i)
        layout.classLabels[i] = {chart.classX(classes[i]) - 220, axes.horizontalAxis.y1 + 120};
    return layout;
}

} // namespace kubalia
