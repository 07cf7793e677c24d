// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "module1.h"

#include <array>
#include <optional>

namespace kubalia {

// A line control's end points in twips.
struct OneDieSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const OneDieSegment&, const OneDieSegment&) = default;
};

struct OneDiePoint {
    double x = 0, y = 0;
    friend bool operator==(const OneDiePoint&, const OneDiePoint&) = default;
};

// A bar of the chart in twips.
struct OneDieBar {
    double left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const OneDieBar&, const OneDieBar&) = default;
};

// The four axis lines the bar chart is anchored on.
struct OneDieAxes {
    OneDieSegment verticalAxis;   // Line1(0)
    OneDieSegment horizontalAxis; // Line1(3)
    OneDieSegment faceSixTick;    // Line1(4)
    OneDieSegment referenceTick;  // Line1(8): a count of 60
};

// The ticks and tick labels placed by rule from the anchors.
struct OneDieAxisLayout {
    std::array<OneDieSegment, 3> countTicks; // Line1(7), Line1(6), Line1(5): counts 45, 30, 15
    std::array<OneDieSegment, 5> faceTicks;  // Line1(11) to Line1(15): faces 5, 4, 3, 2, 1
    OneDiePoint sixtyLabel;                  // top-left of Label4(1)
    OneDiePoint thirtyLabel;                 // top-left of Label4(2)
    std::array<OneDiePoint, 6> faceLabels;   // Label4(5) to Label4(10): faces 6, 5, 4, 3, 2, 1
};

constexpr double kOneDieBarWidth = 700;    // LargeurBaton
constexpr int kOneDieReferenceCount = 60; // EffectifRepere: the count at the reference tick

// Reads the anchors into `shared` and places the ticks and labels from them.
OneDieAxisLayout setUpOneDieChart(const OneDieAxes& axes, Module1& shared);

// x of face k (1 to 6); face 6 sits on the reference tick.
double oneDieFaceX(const Module1& anchors, int face);
// y of a count on the fixed vertical scale (60 at the reference tick, no clipping above).
double oneDieCountY(const Module1& anchors, double count);
// The bar of a face thrown `count` times; none for a face never thrown.
std::optional<OneDieBar> oneDieBar(const Module1& anchors, int face, int count);

} // namespace kubalia
