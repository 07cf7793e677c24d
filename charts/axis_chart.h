// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "twips.h"

#include <vector>

namespace kubalia {

// An axis chart as the study windows draw it: a vertical axis Line1(0), a
// horizontal axis Line1(3), a reference tick on each (Line1(4) on the
// horizontal axis, Line1(8) on the vertical one), further ticks at fixed
// fractions between the origin and the reference ticks, and number labels
// offset from those places. The windows differ only in the rules below.

// The line indexes the chart is anchored on.
inline constexpr int kVerticalAxisLine = 0;
inline constexpr int kHorizontalAxisLine = 3;
inline constexpr int kHorizontalReferenceLine = 4;
inline constexpr int kVerticalReferenceLine = 8;

// The four anchor lines as designed. The x of the vertical axis and the y of
// the horizontal one are the origin; the reference ticks' X1 and Y1 the
// reference (xRepere, yRepere).
struct ChartAnchors {
    TwipSegment verticalAxis;        // Line1(0)
    TwipSegment horizontalAxis;      // Line1(3)
    TwipSegment horizontalReference; // Line1(4)
    TwipSegment verticalReference;   // Line1(8)
};

// A chart's frame: its origin and reference in twips, as read from its anchor
// lines, in single precision as every window's plotting has always taken
// them. Each window keeps the frame of its own chart.
struct ChartFrame {
    float xOrigine = 0;
    float yOrigine = 0;
    float xRepere = 0;
    float yRepere = 0;
    friend bool operator==(const ChartFrame&, const ChartFrame&) = default;
};

// The frame the anchor lines stand for.
ChartFrame frameOf(const ChartAnchors& anchors);

enum class ChartAxis { Vertical, Horizontal };

// An exact fraction of the way from the origin (0) to the reference tick (1).
struct Fraction {
    int numerator = 0;
    int denominator = 1;
};

// Line1(line) placed across `axis` at `at`, as long as that axis's reference tick.
struct TickRule {
    int line = 0;
    ChartAxis axis = ChartAxis::Vertical;
    Fraction at = {};
};

// Label4(label)'s top-left corner: the place at `at` on `axis`, moved by `offset`.
struct LabelRule {
    int label = 0;
    ChartAxis axis = ChartAxis::Vertical;
    Fraction at = {};
    TwipPoint offset = {};
};

// The decay charts work their places out in single precision, the bar charts
// in double; each keeps its own so that every place stays where it was.
enum class ChartArithmetic { Single, Double };

struct ChartDescription {
    ChartArithmetic arithmetic = ChartArithmetic::Double;
    std::vector<TickRule> ticks = {};
    std::vector<LabelRule> labels = {};
};

struct PlacedTick {
    int line = 0;
    TwipSegment segment;
    friend bool operator==(const PlacedTick&, const PlacedTick&) = default;
};

struct PlacedLabel {
    int label = 0;
    TwipPoint topLeft;
    friend bool operator==(const PlacedLabel&, const PlacedLabel&) = default;
};

struct ChartLayout {
    ChartFrame frame = {};                // what the places were worked out from
    std::vector<PlacedTick> ticks = {};   // in the order of the description's rules
    std::vector<PlacedLabel> labels = {}; // likewise

    // Where Line1(line) and Label4(label) were placed; nothing (zeros) when
    // no rule places them.
    TwipSegment tick(int line) const;
    TwipPoint label(int label) const;
};

// Places every tick and label of `description` from the anchors' frame,
// which the layout keeps for the window's plotting.
ChartLayout layOutChart(const ChartDescription& description, const ChartAnchors& anchors);

} // namespace kubalia
