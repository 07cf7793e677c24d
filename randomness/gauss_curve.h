// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sixes_chart.h"
#include "twips.h"

#include <array>
#include <vector>

namespace kubalia {

// What the Gauss curve leaves on the chart. When it is not shown the three
// lines are hidden and no point is drawn.
struct GaussPlot {
    bool shown = false;
    std::array<TwipSegment, 3> lines{}; // LineGauss(0), (1), (2): at m − s, m and m + s
    std::vector<TwipPoint> points; // x as worked out in float, y a whole twip
};

// The normal law of the tally's mean and standard deviation, scaled to the
// number of throws and drawn with the bars' mappings: classes 0 to 39.99 in
// steps of 0.01, plus the three vertical lines up to the curve. Nothing is
// shown while the curve is off or the standard deviation is 0.
GaussPlot traceGauss(const SixesChart& chart);

} // namespace kubalia
