// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_chart.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kubalia;

namespace {

// Checks the decay chart's geometry against worked positions: ticks, labels, the crosses that mark
// throws, the half-life and the average curve. Three sets of anchors stand for three charts, and
// each test first lays out a chart to get the frame that the marker and curve functions take. In
// that frame the horizontal reference is throw 40 and the vertical reference is the full
// population, so y grows as dice leave play.
const ChartAnchors k200Axes{{1110, 3090, 1110, 7560}, {11520, 7500, 990, 7500}, {10620, 7470, 10620, 7590},
                         {1110, 3570, 990, 3570}};
const ChartAnchors kMillionAxes{{1800, 450, 1800, 7020}, {10980, 6930, 1710, 6930}, {10140, 6930, 10140, 7050},
                             {1800, 840, 1680, 840}};
const ChartAnchors kCompareAxes{{1800, 360, 1800, 7740}, {11700, 7560, 1620, 7560}, {10860, 7560, 10860, 7680},
                             {1800, 840, 1680, 840}};

} // namespace

// Positions follow from the two spans: the 3/4 tick is at 1110 + 9510·3/4 = 8242.5 and the half
// tick at 7500 - 3930/2 = 5535. The reference tick runs from 7470 to 7590 across the axis, so the
// origin's y, 7500, has to come from the axis line.
TEST(DecayChart, SetUpOfThe200DiceWindow)
{
    // The two 800s are the left offsets of labels 1 and 2, hence their x of 1110 - 800 = 310.
    const ChartLayout layout = layOutChart(decayChart(800, 800), k200Axes);
    const ChartFrame& frame = layout.frame;
    EXPECT_EQ(frame, (ChartFrame{.xOrigine = 1110, .yOrigine = 7500, .xRepere = 10620, .yRepere = 3570}));

    // 3930 twips from 200 dice to none, 9510 from throw 0 to throw 40.
    const std::pair<int, TwipSegment> ticks[] = {
        {7, {1110, 4552.5, 990, 4552.5}},   {6, {1110, 5535, 990, 5535}},     {5, {1110, 6517.5, 990, 6517.5}},
        {11, {8242.5, 7470, 8242.5, 7590}}, {12, {5865, 7470, 5865, 7590}}, {13, {3487.5, 7470, 3487.5, 7590}},
    };
    for (const auto& [line, at] : ticks)
        EXPECT_EQ(layout.tick(line), at) << "Line1(" << line << ")";
    const std::pair<int, TwipPoint> labels[] = {
        {0, {510, 7260}},   {1, {310, 3330}},   {2, {310, 5295}},   {5, {10400, 7620}},
        {6, {8022.5, 7620}}, {7, {5645, 7620}}, {8, {3267.5, 7620}}, {9, {1000, 7620}},
    };
    for (const auto& [label, at] : labels)
        EXPECT_EQ(layout.label(label), at) << "Label4(" << label << ")";
    EXPECT_EQ(layout.labels.size(), 8u) << "the axis titles stay where they were designed";
    // The throw-0 cross is centred on (1110, 3570), no throws and no dice gone, with arms of 100
    // twips.
    EXPECT_EQ(startCross(frame)[0], (TwipSegment{1010, 3570, 1210, 3570}));
    EXPECT_EQ(startCross(frame)[1], (TwipSegment{1110, 3470, 1110, 3670}));
}

// `removed` counts the dice gone out of `total` after `throwNumber` throws; `x` and `y` are the
// expected centre of the cross.
struct MarkerCase {
    const char* what;
    ChartAnchors axes;
    int total;
    int throwNumber;
    int removed;
    float x, y;
};

class DecayMarkerTest : public testing::TestWithParam<MarkerCase> {};

// The centre is x = xOrigine + throw·(xRepere - xOrigine)/40 and y = yRepere + removed·(yOrigine -
// yRepere)/total. For throw 1 with one die of 200 gone, that is 1110 + 237.75 = 1347.75 and 3570 +
// 19.65 = 3589.65.
TEST_P(DecayMarkerTest, CrossIsCentredOnThePoint)
{
    const MarkerCase& c = GetParam();
    const ChartFrame frame = layOutChart(decayChart(800, 800), c.axes).frame;
    const auto upright = uprightCross(frame, c.throwNumber, c.removed, c.total);
    EXPECT_FLOAT_EQ(upright[0].x1, c.x) << c.what;
    EXPECT_FLOAT_EQ((upright[0].y1 + upright[0].y2) / 2, c.y) << c.what;
    EXPECT_FLOAT_EQ(upright[0].y2 - upright[0].y1, 200);
    EXPECT_FLOAT_EQ(upright[1].y1, c.y);
    EXPECT_FLOAT_EQ(upright[1].x2 - upright[1].x1, 200);

    // Both crosses share the centre and the 200-twip extent, so they can mark the same point and
    // still be told apart.
    const auto diagonal = diagonalCross(frame, c.throwNumber, c.removed, c.total);
    EXPECT_EQ(diagonal[0], (TwipSegment{c.x + 100, c.y - 100, c.x - 100, c.y + 100}));
    EXPECT_EQ(diagonal[1], (TwipSegment{c.x - 100, c.y - 100, c.x + 100, c.y + 100}));
}

// Throws beyond 40 are not clamped to the reference: throw 54 of the million chart lies at 1800 +
// 54·208.5 = 13059, past the axis end at 10980.
INSTANTIATE_TEST_SUITE_P(
    TellingPositions, DecayMarkerTest,
    testing::Values(MarkerCase{"throw 42 of 200 dice", k200Axes, 200, 42, 0, 11095.5f, 3570},
                    MarkerCase{"one die is 19.65 twips", k200Axes, 200, 1, 1, 1347.75f, 3589.65f},
                    MarkerCase{"all gone lies on the axis", k200Axes, 200, 40, 200, 10620, 7500},
                    MarkerCase{"million: throw 54 past the axis end", kMillionAxes, 1000000, 54, 0, 13059, 840},
                    MarkerCase{"comparison: throw 54", kCompareAxes, 1000000, 54, 1000000, 14031, 7560},
                    MarkerCase{"comparison: throw 1", kCompareAxes, 1000000, 1, 500000, 2026.5f, 4200}));

// The half-life is ln 2 / ln(n/(n - 1)) for n faces: 0.6931/0.1823 gives 3.80 throws for six
// faces.
TEST(DecayChart, HalfLifeInThrows)
{
    EXPECT_NEAR(halfLifeThrows(6), 3.8018, 1e-4);
    EXPECT_NEAR(halfLifeThrows(10), 6.5788, 1e-4);
}

// The average curve starts on the throw-0 cross, meets N0·(5/6)^10 at throw 10
// where a marker of that many dice would stand, and ends on the axis end.
TEST(DecayChart, TheoreticalCurveInChartCoordinates)
{
    const ChartFrame frame = layOutChart(decayChart(800, 800), k200Axes).frame;
    // The axis end is not a whole throw: (11520 - 1110)/237.75 is about 43.79.
    const float end = throwsAtX(frame, 11520);
    const std::vector<TwipPoint> curve = theoreticalCurve(frame, 6, 200, end);
    // Index 40 is read below as throw 10, so points are a quarter of a throw apart; the ASSERT
    // keeps that read within bounds.
    ASSERT_GE(curve.size(), 41u);
    EXPECT_EQ(curve.front(), (TwipPoint{1110, 3570}));
    // Throw 10: 1110 + 9510·10/40; 200·(5/6)^10 = 32.301 dice left, so
    // 167.699 gone of 200, 19.65 twips each, under 3570.
    EXPECT_EQ(curve[40].x, 3487.5);
    EXPECT_NEAR(curve[40].y, 3570 + 19.65 * (200 - 200 * std::pow(5.0 / 6.0, 10)), 0.01);
    // A curve stopping at the last full quarter, throw 43.75, would end about 8 twips short of the
    // axis end.
    EXPECT_NEAR(curve.back().x, 11520, 0.01);
    // y grows downwards, so fewer dice left means a larger y at each step.
    for (std::size_t i = 1; i < curve.size(); ++i)
        ASSERT_GT(curve[i].y, curve[i - 1].y) << "the curve only goes down the chart";
}

TEST(DecayChart, LnViewOfTheMillionDiceChart)
{
    const ChartFrame frame = layOutChart(decayChart(1700, 1500), kMillionAxes).frame;
    // 6090 twips from ln 1 000 000 (y 840) to ln 1 (y 6930): ln N = 6,9078
    // halfway, and the ticks 2, 4 ... stand 881,6 twips apart.
    EXPECT_FLOAT_EQ(decayLnYAt(frame, std::log(1e6), 1000000), 840);
    EXPECT_FLOAT_EQ(decayLnYAt(frame, 0, 1000000), 6930);
    EXPECT_FLOAT_EQ(decayLnYAt(frame, std::log(1e3), 1000000), 3885);
    EXPECT_NEAR(decayLnYAt(frame, 2, 1000000), 6930 - 2 * 6090 / std::log(1e6), 1e-3);

    // The law's line, ln 10⁶ − 0,1823 n, meets the axis at throw 75,8: cut
    // at throw 44 (x = 1800 + 44 × 208,5), at ln N 5,793 (y 4376,5).
    const double lambda = std::log(1.2);
    const auto ends = lnLine(frame, std::log(1e6), -lambda, 1000000, 44);
    EXPECT_FLOAT_EQ(ends[0].x, 1800);
    EXPECT_FLOAT_EQ(ends[0].y, 840);
    EXPECT_FLOAT_EQ(ends[1].x, 10974);
    EXPECT_NEAR(ends[1].y, 6930 - 6090 * (std::log(1e6) - 44 * lambda) / std::log(1e6), 1e-2);
    // 200 dice' fit cut where it meets ln N = 0: 5,3 / 0,18 = 29,4 throws.
    const auto cut = lnLine(frame, 5.3, -0.18, 200, 44);
    EXPECT_NEAR(cut[1].x, 1800 + 8340 * (5.3 / 0.18) / 40, 1e-2);
    EXPECT_FLOAT_EQ(cut[1].y, 6930);
}
