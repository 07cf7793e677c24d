// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sixes_chart.h"
#include "sixes_geometry.h"

#include <array>

namespace kubalia {

// The four axis lines the chart is anchored on, as designed.
struct SixesAxes {
    SixesSegment verticalAxis;   // Line1(0): its X1 is the x of the vertical axis
    SixesSegment horizontalAxis; // Line1(3): its Y1 is the y of the horizontal axis
    SixesSegment class40Tick;    // Line1(4): its X1 is the x of class 40
    SixesSegment fullScaleTick;  // Line1(8): its Y1 is the y of the full scale
};

SixesAnchors anchorsOf(const SixesAxes& axes);

// What the opening places by rule from the axis lines.
struct SixesChartLayout {
    SixesSegment halfScaleTick;             // Line1(7)
    std::array<SixesSegment, 3> classTicks; // Line1(11), Line1(12), Line1(13): classes 30, 20, 10
    SixesPoint fullScaleLabel;              // Label4(1)
    SixesPoint halfScaleLabel;              // Label4(2)
    SixesPoint zeroCountLabel;              // Label4(0)
    std::array<SixesPoint, 5> classLabels;  // Label4(5) to Label4(9): classes 40, 10, 20, 30 and 0
};

// Ticks and axis labels placed from the axes and the chart's class mapping
// (the chart must have been opened on the same axes).
SixesChartLayout layOutSixesChart(const SixesAxes& axes, const SixesChart& chart);

} // namespace kubalia
