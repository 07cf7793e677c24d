// SPDX-License-Identifier: GPL-3.0-or-later
#include "gauss_curve.h"
#include "sixes_chart_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kubalia;

namespace {

class GaussCurveTest : public testing::Test {
protected:
    // A window opened on the chart's own anchors that recorded these throws as one series.
    void series(const std::vector<int>& throws, bool curveOn = true)
    {
        chart.open(sixesAnchors());
        chart.setCurveShown(curveOn);
        for (int sixes : throws)
            chart.recordThrow(sixes);
        chart.runSeries(0);
    }

    Module1 shared;
    Random rng{1};
    SixesChartMemory memory;
    SixesChart chart{shared, rng, memory};
};

} // namespace

struct HiddenCase {
    const char* name;
    std::vector<int> throws;
    bool curveOn;
};

class GaussHiddenTest : public GaussCurveTest, public testing::WithParamInterface<HiddenCase> {};

TEST_P(GaussHiddenTest, NothingIsDrawn)
{
    series(GetParam().throws, GetParam().curveOn);
    const GaussPlot plot = traceGauss(chart);
    EXPECT_FALSE(plot.shown);
    EXPECT_TRUE(plot.points.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, GaussHiddenTest,
                         testing::Values(HiddenCase{"curveOff", {16, 18}, false},
                                         HiddenCase{"beforeAnySeries", {}, true},
                                         HiddenCase{"oneThrow", {17}, true},
                                         HiddenCase{"allTheSame", {17, 17, 17}, true},
                                         HiddenCase{"neverASix", {0, 0}, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GaussCurveTest, SixteenAndEighteenAtScale40)
{
    series({16, 18});
    ASSERT_EQ(chart.echelleY(), 40);
    const GaussPlot plot = traceGauss(chart);
    ASSERT_TRUE(plot.shown);

    const double peak = 2 / 2.507;
    const double side = peak * std::pow(2.718, -0.5);
    const double xs[] = {4656, 4887, 5118};
    const double tops[] = {8160 - 90 * side, 8160 - 90 * peak, 8160 - 90 * side};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(plot.lines[i].x1, xs[i]) << "LineGauss(" << i << ")";
        EXPECT_DOUBLE_EQ(plot.lines[i].x2, xs[i]);
        EXPECT_DOUBLE_EQ(plot.lines[i].y1, 8160);
        EXPECT_DOUBLE_EQ(plot.lines[i].y2, tops[i]);
    }
    EXPECT_NEAR(plot.lines[1].y2, 8088.2, 0.05);
    EXPECT_NEAR(plot.lines[0].y2, 8116.4, 0.1);

    // u from 0 to 39.99: the accumulated steps stop just past 39.99.
    ASSERT_EQ(plot.points.size(), 4000u);
    EXPECT_FLOAT_EQ(plot.points.front().x, 960);
    EXPECT_NEAR(plot.points.back().x, 960 + 231 * 39.99, 0.01);
    // The top of the curve, a few rounded points wide, is centred on u = 17.
    const std::int16_t top = std::min_element(plot.points.begin(), plot.points.end(), [](auto& a, auto& b) {
                                 return a.y < b.y;
                             })->y;
    EXPECT_EQ(top, 8088);
    EXPECT_EQ(plot.points[1700].y, top);
    for (std::size_t d = 1; d < 100; ++d)
        ASSERT_EQ(plot.points[1700 - d].y == top, plot.points[1700 + d].y == top) << d;
    EXPECT_EQ(plot.points.front().y, 8160); // far from the mean the curve lies on the axis
    EXPECT_EQ(plot.points.back().y, 8160);
}

TEST_F(GaussCurveTest, CurveFollowsTheDensityScaledToTheThrows)
{
    series({12, 15, 15, 16, 17, 17, 17, 18, 19, 22, 0});
    const double m = memory.Moyenne;
    const double s = memory.EcartType;
    ASSERT_GT(s, 0);
    const GaussPlot plot = traceGauss(chart);
    ASSERT_EQ(plot.points.size(), 4000u);
    for (int i : {0, 1000, 1600, 1700, 1733, 2000, 3999}) {
        const double u = i * 0.01;
        const double expected = 8160 - 90.0 * 11 / (s * 2.507) * std::pow(2.718, -(u - m) * (u - m) / (2 * s * s));
        EXPECT_NEAR(plot.points[static_cast<std::size_t>(i)].y, expected, 0.5 + 1e-6) << "u = " << u;
    }
}

TEST_F(GaussCurveTest, ReopenedBeforeAnySeriesTheCurveLiesOnTheAxis)
{
    series({16, 18});
    chart.open(sixesAnchors()); // R.A.Z.: the statistics stay, NbLancer is 0
    const GaussPlot plot = traceGauss(chart);
    ASSERT_TRUE(plot.shown);
    EXPECT_DOUBLE_EQ(plot.lines[0].x1, 4656);
    EXPECT_DOUBLE_EQ(plot.lines[2].x1, 5118);
    for (const TwipSegment& line : plot.lines)
        EXPECT_DOUBLE_EQ(line.y2, line.y1);
    ASSERT_EQ(plot.points.size(), 4000u);
    for (const TwipPoint& point : plot.points)
        ASSERT_EQ(point.y, 8160);
}

TEST_F(GaussCurveTest, PointsBeyondSixteenBitsAreSkipped)
{
    // 2000 throws of 17 and one of 18: a spread so narrow that the top of the
    // curve lies hundreds of thousands of twips above the axis.
    std::vector<int> throws(2000, 17);
    throws.push_back(18);
    series(throws);
    const GaussPlot plot = traceGauss(chart);
    ASSERT_TRUE(plot.shown);
    EXPECT_LT(plot.points.size(), 4000u);
    EXPECT_GT(plot.points.size(), 3900u);
    EXPECT_LT(plot.lines[1].y2, -32768); // lines are not limited: they run off the top
    // Skipped, not wrapped round: nothing is left near the mean.
    for (const TwipPoint& point : plot.points)
        ASSERT_GT(std::abs(point.x - 4887), 231 * 0.03) << point.x;
}
