// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_die_chart.h"

namespace kubalia {

OneDieAxisLayout setUpOneDieChart(const OneDieAxes& axes, Module1& shared)
{
    shared.xOrigine = static_cast<float>(axes.verticalAxis.x1);
    shared.yOrigine = static_cast<float>(axes.horizontalAxis.y1);
    shared.xRepere = static_cast<float>(axes.faceSixTick.x1);
    shared.yRepere = static_cast<float>(axes.referenceTick.y1);

    OneDieAxisLayout layout;
    const double fractions[] = {0.75, 0.5, 0.25};
    for (std::size_t i = 0; i < layout.countTicks.size(); ++i) {
        const double y = oneDieCountY(shared, fractions[i] * kOneDieReferenceCount);
        layout.countTicks[i] = {axes.referenceTick.x1, y, axes.referenceTick.x2, y};
    }
    for (std::size_t i = 0; i < layout.faceTicks.size(); ++i) {
        const double x = oneDieFaceX(shared, 5 - static_cast<int>(i));
        layout.faceTicks[i] = {x, axes.faceSixTick.y1, x, axes.faceSixTick.y2};
    }

    // Labels sit left of the vertical axis and under the horizontal one.
    layout.sixtyLabel = {shared.xOrigine - 960.0, shared.yRepere - 240.0};
    layout.thirtyLabel = {shared.xOrigine - 960.0, layout.countTicks[1].y1 - 240};
    layout.faceLabels[0] = {shared.xRepere - 220.0, shared.yOrigine + 120.0};
    for (std::size_t i = 0; i < layout.faceTicks.size(); ++i)
        layout.faceLabels[i + 1] = {layout.faceTicks[i].x1 - 220, shared.yOrigine + 120.0};
    return layout;
}

double oneDieFaceX(const Module1& anchors, int face)
{
    const double xOrigine = anchors.xOrigine;
    return xOrigine + face * (static_cast<double>(anchors.xRepere) - xOrigine) / 6;
}

double oneDieCountY(const Module1& anchors, double count)
{
    const double yOrigine = anchors.yOrigine;
    return yOrigine - (yOrigine - static_cast<double>(anchors.yRepere)) * count / kOneDieReferenceCount;
}

std::optional<OneDieBar> oneDieBar(const Module1& anchors, int face, int count)
{
    if (count <= 0)
        return std::nullopt;
    const double height = (static_cast<double>(anchors.yOrigine) - anchors.yRepere) * count / kOneDieReferenceCount;
    return OneDieBar{oneDieFaceX(anchors, face) - kOneDieBarWidth / 2, anchors.yOrigine - height, kOneDieBarWidth, height};
}

} // namespace kubalia
