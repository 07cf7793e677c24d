// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "module1.h"

#include <array>
#include <vector>

namespace kubalia {

// A line control's end points in twips.
struct Segment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const Segment&, const Segment&) = default;
};

struct PointTwips {
    float x = 0, y = 0;
    friend bool operator==(const PointTwips&, const PointTwips&) = default;
};

// The four design lines the chart is anchored on.
struct DecayAxes {
    Segment verticalAxis;   // Line1(0)
    Segment horizontalAxis; // Line1(3)
    Segment throwTick;      // Line1(4): 40 throws
    Segment diceTick;       // Line1(8): N dice
};

// Everything the set-up places: ticks, tick labels and the throw-0 cross.
struct DecayChartSetup {
    std::array<Segment, 3> diceTicks;  // Line1(7), Line1(6), Line1(5): 3/4, 1/2, 1/4 of N
    std::array<Segment, 3> throwTicks; // Line1(11), Line1(12), Line1(13): 30, 20, 10 throws
    // Top-left corners of Label4(0) to Label4(9); members 3 and 4 (the axis
    // titles) stay where they were designed and are left at zero here.
    std::array<PointTwips, 10> labels;
    std::array<Segment, 2> startMarker; // Line2(0) horizontal, Line2(1) vertical
};

// Reads the anchors into `shared` and places the rest by rule. dN and dN2
// are the left offsets of the N and N/2 labels.
DecayChartSetup setUpDecayChart(const DecayAxes& axes, float dN, float dN2, Module1& shared);

// x of throw n: the horizontal reference tick stands for 40 throws.
float decayX(const Module1& anchors, int throwNumber);
// y with `removed` dice gone out of `total`: the vertical reference tick stands for N.
float decayY(const Module1& anchors, int removed, int total);
// The same two for a real number of throws and of dice (a curve between throws).
float decayXAt(const Module1& anchors, float throws);
float decayYAt(const Module1& anchors, float removed, int total);
// The number of throws that stands at x.
float throwsAtX(const Module1& anchors, float x);

// The curve the dice follow on average, total·(1 − 1/faces)ⁿ, from throw 0
// to `lastThrow`, as points in chart twips (four per throw).
std::vector<PointTwips> theoreticalCurve(const Module1& anchors, int faces, int total, float lastThrow);

// Upright cross (+) of throw n: member 2n vertical, member 2n+1 horizontal.
std::array<Segment, 2> uprightCross(const Module1& anchors, int throwNumber, int removed, int total);
// Diagonal cross (x) of throw n.
std::array<Segment, 2> diagonalCross(const Module1& anchors, int throwNumber, int removed, int total);
// The diagonal cross at an arbitrary point (the ten-face series' throw 0).
std::array<Segment, 2> diagonalCrossAt(float x, float y);

} // namespace kubalia
