// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decay_chart.h"

namespace kubalia {

// The comparison window's chart: its own axes (anchors 1800, 7560, 10860,
// 840) and the offsets of its "1 000 000" and "500 000" labels.
ChartAnchors comparisonAxes();
inline constexpr float kComparisonFullLabelOffset = 1700; // dN
inline constexpr float kComparisonHalfLabelOffset = 1500; // dN2

} // namespace kubalia
