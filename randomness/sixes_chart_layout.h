// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart.h"

namespace kubalia {

// The sixes bar chart on its anchors: a tick at half scale (Line1(7)) and at
// classes 30, 20, 10 (Line1(11), (12), (13)); the counts 0, full and half
// scale (Label4(0), (1), (2)) left of the vertical axis, the classes 40, 10,
// 20, 30 and 0 (Label4(5) to (9)) under the horizontal one.
ChartDescription sixesChart();

// The axis lines the sixes chart is drawn and anchored on, as designed:
// origin (960, 8160), class 40 at x 10200, the full scale at y 4560.
ChartAnchors sixesAnchors();

} // namespace kubalia
