// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison_chart.h"

namespace kubalia {

// Fixes the comparison chart's scale: throw 0 at x = 1800, throw 40 at 10860, no dice left at y =
// 7560.
ChartAnchors comparisonAxes()
{
    return {.verticalAxis = {1800, 360, 1800, 7740},
            .horizontalAxis = {11700, 7560, 1620, 7560},
            .horizontalReference = {10860, 7560, 10860, 7680},
            .verticalReference = {1800, 840, 1680, 840}};
}

} // namespace kubalia
