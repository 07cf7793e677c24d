// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_chart.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kubalia;

namespace {

// Checks the chart's arithmetic without opening a window. setUpDecayChart() turns four axis
// segments into ticks, labels and the throw-0 cross, and leaves the origin and the reference point
// in a Module1. The cross and curve functions read their scale from there, so the setup has to run
// first on the same object. The expected numbers are worked out by hand from the axes.
const DecayAxes k200Axes{{1110, 3090, 1110, 7560}, {11520, 7500, 990, 7500}, {10620, 7470, 10620, 7590},
                         {1110, 3570, 990, 3570}};
const DecayAxes kMillionAxes{{1800, 450, 1800, 7020}, {10980, 6930, 1710, 6930}, {10140, 6930, 10140, 7050},
                             {1800, 840, 1680, 840}};
const DecayAxes kCompareAxes{{1800, 360, 1800, 7740}, {11700, 7560, 1620, 7560}, {10860, 7560, 10860, 7680},
                             {1800, 840, 1680, 840}};

} // namespace

TEST(DecayChart, SetUpOfThe200DiceWindow)
{
    Module1 shared;
    // The two offsets are how far left of the vertical axis the full and half labels stand: 1110 -
    // 800 = 310.
    const DecayChartSetup setup = setUpDecayChart(k200Axes, 800, 800, shared);
    EXPECT_EQ(shared.xOrigine, 1110);
    EXPECT_EQ(shared.yOrigine, 7500);
    EXPECT_EQ(shared.xRepere, 10620);
    EXPECT_EQ(shared.yRepere, 3570);

    // Quarters of the dice scale: (7500 - 3570) / 4 = 982.5 twips, so the first tick below the top
    // one is at 3570 + 982.5 = 4552.5.
    const float diceTickY[3] = {4552.5f, 5535, 6517.5f}; // Line1(7), (6), (5)
    // Quarters of the 40 throws: (10620 - 1110) / 4 = 2377.5 twips, taken leftwards from 10620.
    const float throwTickX[3] = {8242.5f, 5865, 3487.5f}; // Line1(11), (12), (13)
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(setup.diceTicks[i], (Segment{1110, diceTickY[i], 990, diceTickY[i]}));
        EXPECT_EQ(setup.throwTicks[i], (Segment{throwTickX[i], 7470, throwTickX[i], 7590}));
    }
    EXPECT_EQ(setup.labels[0], (PointTwips{510, 7260}));
    EXPECT_EQ(setup.labels[1], (PointTwips{310, 3330}));
    EXPECT_EQ(setup.labels[2], (PointTwips{310, 5295}));
    EXPECT_EQ(setup.labels[5], (PointTwips{10400, 7620}));
    EXPECT_EQ(setup.labels[9], (PointTwips{1000, 7620}));
    // Throw 0 with no die removed: centred on (1110, 3570), with arms of 100 twips.
    EXPECT_EQ(setup.startMarker[0], (Segment{1010, 3570, 1210, 3570}));
    EXPECT_EQ(setup.startMarker[1], (Segment{1110, 3470, 1110, 3670}));
}

TEST(DecayChart, SetUpOfTheComparisonWindow)
{
    Module1 shared;
    // Different offsets tell the two labels apart: 1800 - 1700 = 100 for the full one, 1800 - 1500
    // = 300 for the half one.
    const DecayChartSetup setup = setUpDecayChart(kCompareAxes, 1700, 1500, shared);
    const float diceTickY[3] = {2520, 4200, 5880};
    const float throwTickX[3] = {8595, 6330, 4065};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(setup.diceTicks[i].y1, diceTickY[i]);
        EXPECT_EQ(setup.throwTicks[i].x1, throwTickX[i]);
    }
    EXPECT_EQ(setup.labels[0], (PointTwips{1200, 7320}));
    EXPECT_EQ(setup.labels[1], (PointTwips{100, 600}));
    EXPECT_EQ(setup.labels[2], (PointTwips{300, 3960}));
    EXPECT_EQ(setup.labels[5].x, 10640);
    EXPECT_EQ(setup.labels[6].x, 8375);
    EXPECT_EQ(setup.labels[7].x, 6110);
    EXPECT_EQ(setup.labels[8].x, 3845);
    EXPECT_EQ(setup.labels[9], (PointTwips{1690, 7680}));
}

// removed is the total gone so far, not the sixes of one throw; x and y are the expected centre of
// the cross.
struct MarkerCase {
    const char* what;
    DecayAxes axes;
    int total;
    int throwNumber;
    int removed;
    float x, y;
};

class DecayMarkerTest : public testing::TestWithParam<MarkerCase> {};

TEST_P(DecayMarkerTest, CrossIsCentredOnThePoint)
{
    const MarkerCase& c = GetParam();
    Module1 shared;
    // The offsets move only labels, so the same 800 serves all the axes.
    setUpDecayChart(c.axes, 800, 800, shared);
    const auto upright = uprightCross(shared, c.throwNumber, c.removed, c.total);
    EXPECT_FLOAT_EQ(upright[0].x1, c.x) << c.what;
    // The vertical stroke has its ends 100 twips above and below the point, so their mean gives
    // the height to check.
    EXPECT_FLOAT_EQ((upright[0].y1 + upright[0].y2) / 2, c.y) << c.what;
    EXPECT_FLOAT_EQ(upright[0].y2 - upright[0].y1, 200);
    EXPECT_FLOAT_EQ(upright[1].y1, c.y);
    EXPECT_FLOAT_EQ(upright[1].x2 - upright[1].x1, 200);

    const auto diagonal = diagonalCross(shared, c.throwNumber, c.removed, c.total);
    EXPECT_EQ(diagonal[0], (Segment{c.x + 100, c.y - 100, c.x - 100, c.y + 100}));
    EXPECT_EQ(diagonal[1], (Segment{c.x - 100, c.y - 100, c.x + 100, c.y + 100}));
}

// For one die at throw 1: x = 1110 + 9510 / 40 = 1347.75 and y = 3570 + 3930 / 200 = 3589.65. The
// throw-54 cases show that x is not held back at the end of the axis: 1800 + 54 * 208.5 = 13059,
// beyond 10980.
INSTANTIATE_TEST_SUITE_P(
    TellingPositions, DecayMarkerTest,
    testing::Values(MarkerCase{"throw 42 of 200 dice", k200Axes, 200, 42, 0, 11095.5f, 3570},
                    MarkerCase{"one die is 19.65 twips", k200Axes, 200, 1, 1, 1347.75f, 3589.65f},
                    MarkerCase{"all gone lies on the axis", k200Axes, 200, 40, 200, 10620, 7500},
                    MarkerCase{"million: throw 54 past the axis end", kMillionAxes, 1000000, 54, 0, 13059, 840},
                    MarkerCase{"comparison: throw 54", kCompareAxes, 1000000, 54, 1000000, 14031, 7560},
                    MarkerCase{"comparison: throw 1", kCompareAxes, 1000000, 1, 500000, 2026.5f, 4200}));

// The average curve starts on the throw-0 cross, meets N0·(5/6)^10 at throw 10
// where a marker of that many dice would stand, and ends on the axis end.
TEST(DecayChart, TheoreticalCurveInChartCoordinates)
{
    Module1 shared;
    setUpDecayChart(k200Axes, 800, 800, shared);
    // The axis end as a number of throws: (11520 - 1110) / 237.75, about 43.8, so the curve stops
    // between two whole throws.
    const float end = throwsAtX(shared, 11520);
    const std::vector<PointTwips> curve = theoreticalCurve(shared, 6, 200, end);
    // Point 40 is read below. It stands for throw 10, which makes four points per throw.
    ASSERT_GE(curve.size(), 41u);
    EXPECT_EQ(curve.front(), (PointTwips{shared.xOrigine, shared.yRepere}));
    EXPECT_FLOAT_EQ(curve[40].x, decayX(shared, 10));
    // About 32.3 dice left, so about 167.7 removed, which is what the height function takes.
    const double left = 200 * std::pow(5.0 / 6.0, 10);
    EXPECT_NEAR(curve[40].y, decayYAt(shared, static_cast<float>(200 - left), 200), 0.01);
    EXPECT_NEAR(curve.back().x, 11520, 0.01);
    // y grows downwards, so fewer dice means a larger y.
    for (std::size_t i = 1; i < curve.size(); ++i)
        ASSERT_GT(curve[i].y, curve[i - 1].y) << "the curve only goes down the chart";
}
