// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart.h"
#include "twips.h"

#include <array>
#include <vector>

namespace kubalia {

// The decay chart on its anchors: Line1(4) stands for 40 throws, Line1(8)
// for N dice. Ticks at 3/4, 1/2 and 1/4 of N (Line1(7), (6), (5)) and at 30,
// 20 and 10 throws (Line1(11), (12), (13)); their numbers Label4(0), (1),
// (2) left of the vertical axis and Label4(5) to (9) under the horizontal
// one. dN and dN2 are how far left of the axis the N and N/2 labels start.
// The axis titles Label4(3) and (4) stay where they were designed.
ChartDescription decayChart(float dN, float dN2);

// The cross of throw 0, all N dice in play: Line2(0) horizontal, Line2(1) vertical.
std::array<TwipSegment, 2> startCross(const ChartFrame& frame);

// x of throw n: the horizontal reference tick stands for 40 throws.
float decayX(const ChartFrame& frame, int throwNumber);
// y with `removed` dice gone out of `total`: the vertical reference tick stands for N.
float decayY(const ChartFrame& frame, int removed, int total);
// The same two for a real number of throws and of dice (a curve between throws).
float decayXAt(const ChartFrame& frame, float throws);
float decayYAt(const ChartFrame& frame, float removed, int total);
// The number of throws that stands at x.
float throwsAtX(const ChartFrame& frame, float x);
// The same on an axis whose reference tick stands for `throwsAtReference`
// throws instead of 40 (the dice of the teacher's choosing).
float decayXAt(const ChartFrame& frame, float throws, float throwsAtReference);
float throwsAtX(const ChartFrame& frame, float x, float throwsAtReference);

// The curve the dice follow on average, total·(1 − 1/faces)ⁿ, from throw 0
// to `lastThrow`, as points in chart twips (four per throw).
// Four points per throw up to 500 throws, then 2000 points in all.
std::vector<TwipPoint> theoreticalCurve(const ChartFrame& frame, int faces, int total, float lastThrow,
                                        float throwsAtReference = 40);
// Throws for half of the dice to leave on average with k faces: ln 2 / ln(k/(k-1)).
double halfLifeThrows(int faces);

// The ln N view: ln N0 at the vertical reference tick, where N0 stood, and
// 0 on the throws axis.
float decayLnYAt(const ChartFrame& frame, double lnN, int total);
// The line ln N = intercept + slope × n from throw 0 to `lastThrow`, stopped
// where it meets the throws axis (ln N = 0): its two ends in chart twips.
std::array<TwipPoint, 2> lnLine(const ChartFrame& frame, double intercept, double slope, int total, float lastThrow);
// An upright cross (+) centred anywhere (a throw's point in the ln N view).
std::array<TwipSegment, 2> uprightCrossAt(float x, float y);

// Upright cross (+) of throw n: member 2n vertical, member 2n+1 horizontal.
std::array<TwipSegment, 2> uprightCross(const ChartFrame& frame, int throwNumber, int removed, int total);
// Diagonal cross (x) of throw n.
std::array<TwipSegment, 2> diagonalCross(const ChartFrame& frame, int throwNumber, int removed, int total);
// The diagonal cross at an arbitrary point (the ten-face series' throw 0).
std::array<TwipSegment, 2> diagonalCrossAt(float x, float y);

} // namespace kubalia
