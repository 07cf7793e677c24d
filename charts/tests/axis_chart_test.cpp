// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_chart.h"

#include <gtest/gtest.h>

using namespace kubalia;

namespace {

// Origin (1000, 7000), reference (9000, 1000): 8000 twips across, 6000 up.
const ChartAnchors kAnchors{.verticalAxis = {1000, 500, 1000, 8000},
                            .horizontalAxis = {12000, 7000, 900, 7000},
                            .horizontalReference = {9000, 7000, 9000, 7150},
                            .verticalReference = {1000, 1000, 880, 1000}};

// One tick rule laid out on its own: `what` names the case in failure messages, and `arithmetic`
// picks the precision its position is computed in.
struct TickCase {
    const char* what;
    ChartArithmetic arithmetic;
    TickRule rule;
    TwipSegment expected;
};

} // namespace

// The origin is where the two axis lines cross, (1000, 7000); the reference ticks supply x = 9000
// and y = 1000.
TEST(AxisChart, TheFrameIsReadFromTheAnchorLines)
{
    const ChartFrame expected{.xOrigine = 1000, .yOrigine = 7000, .xRepere = 9000, .yRepere = 1000};
    EXPECT_EQ(frameOf(kAnchors), expected);
    // An empty description still yields the frame, since it depends on the anchors alone.
    EXPECT_EQ(layOutChart({}, kAnchors).frame, expected);
}

// A vertical fraction is measured upwards from the origin: 3/4 gives 7000 - 6000·3/4 = 2500. Each
// tick keeps the extent of its axis's reference tick, here 120 twips to the left or 150 down.
TEST(AxisChart, TicksStandAtTheirFractionAsLongAsTheReferenceTick)
{
    // 8000·5/6 = 6666.66…: a float keeps 6666.66650390625 (the nearest
    // multiple of 2⁻¹¹), a double 20000/3.
    const TickCase cases[] = {
        {"vertical 3/4", ChartArithmetic::Double, {7, ChartAxis::Vertical, {3, 4}}, {1000, 2500, 880, 2500}},
        {"vertical 1/2", ChartArithmetic::Single, {6, ChartAxis::Vertical, {1, 2}}, {1000, 4000, 880, 4000}},
        {"vertical origin", ChartArithmetic::Double, {5, ChartAxis::Vertical, {0, 1}}, {1000, 7000, 880, 7000}},
        {"horizontal 1/4", ChartArithmetic::Single, {13, ChartAxis::Horizontal, {1, 4}}, {3000, 7000, 3000, 7150}},
        {"horizontal reference", ChartArithmetic::Double, {4, ChartAxis::Horizontal, {6, 6}},
         {9000, 7000, 9000, 7150}},
        {"horizontal 5/6 in double", ChartArithmetic::Double, {11, ChartAxis::Horizontal, {5, 6}},
         {1000 + 20000.0 / 3, 7000, 1000 + 20000.0 / 3, 7150}},
        {"horizontal 5/6 in float", ChartArithmetic::Single, {11, ChartAxis::Horizontal, {5, 6}},
         {7666.66650390625, 7000, 7666.66650390625, 7150}},
    };
    for (const TickCase& c : cases) {
        // Each layout holds a single rule, so a failure points to one case and index 0 is the tick
        // under test.
        const ChartLayout layout = layOutChart({.arithmetic = c.arithmetic, .ticks = {c.rule}}, kAnchors);
        // Must be an ASSERT: the next line reads ticks[0], which an empty layout does not have.
        ASSERT_EQ(layout.ticks.size(), 1u) << c.what;
        EXPECT_EQ(layout.ticks[0], (PlacedTick{c.rule.line, c.expected})) << c.what;
    }
}

// The offset is added to the point on the axis: label 2 stands at half height, y = 4000, so its
// corner is (1000 - 860, 4000 - 240) = (140, 3760).
TEST(AxisChart, LabelsSitAtTheirOffsetFromTheirPlaceOnTheAxis)
{
    const ChartDescription description{.labels = {
                                           {1, ChartAxis::Vertical, {1, 1}, {-960, -240}},
                                           {2, ChartAxis::Vertical, {1, 2}, {-860, -240}},
                                           {9, ChartAxis::Horizontal, {0, 1}, {-110, 120}},
                                           {6, ChartAxis::Horizontal, {3, 4}, {-220, 120}},
                                       }};
    const ChartLayout layout = layOutChart(description, kAnchors);
    // The order is that of the description, not of the indices: 9 comes before 6.
    const std::vector<PlacedLabel> expected = {
        {1, {40, 760}}, {2, {140, 3760}}, {9, {890, 7120}}, {6, {6780, 7120}}};
    EXPECT_EQ(layout.labels, expected);
    EXPECT_TRUE(layout.ticks.empty());
}
