// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart.h"
#include "twips.h"

#include <array>
#include <optional>

namespace kubalia {

constexpr double kOneDieBarWidth = 700;    // LargeurBaton
constexpr int kOneDieReferenceCount = 60; // EffectifRepere: the count at the reference tick

// The bar chart on its anchors: Line1(4) is face 6, Line1(8) a count of 60.
// Ticks at counts 45, 30, 15 (Line1(7), (6), (5)) and at faces 5 to 1
// (Line1(11) to (15)); the labels "60" and "30" (Label4(1), (2)) left of the
// vertical axis, the faces 6 to 1 (Label4(5) to (10)) under the horizontal one.
ChartDescription oneDieChart();

// x of face k (1 to 6); face 6 sits on the reference tick.
double oneDieFaceX(const ChartFrame& frame, int face);
// y of a count on the fixed vertical scale (60 at the reference tick, no clipping above).
double oneDieCountY(const ChartFrame& frame, double count);
// The bar of a face thrown `count` times; none for a face never thrown.
std::optional<TwipRect> oneDieBar(const ChartFrame& frame, int face, int count);

} // namespace kubalia
