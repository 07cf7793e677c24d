// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart.h"

namespace kubalia {

// The sixes bar chart on its anchors: a tick at half scale (Line1(7)) and at
// classes 30, 20, 10 (Line1(11), (12), (13)); the counts 0, full and half
// scale (Label4(0), (1), (2)) left of the vertical axis, the classes 40, 10,
// 20, 30 and 0 (Label4(5) to (9)) under the horizontal one.
ChartDescription sixesChart();

} // namespace kubalia
