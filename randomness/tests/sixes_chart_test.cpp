// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_chart.h"
#include "sixes_chart_layout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kubalia;

namespace {

// The window's axis lines.
const ChartAnchors kAxes{.verticalAxis = {960, 4080, 960, 8190},
                         .horizontalAxis = {10860, 8160, 960, 8160},
                         .horizontalReference = {10200, 8040, 10200, 8220}, // class 40
                         .verticalReference = {1020, 4560, 840, 4560}};     // full scale

// The chart's generator and a test's reference generator both read this one value, so re-seeding
// leaves the two in the same state.
constexpr std::uint64_t kFixedClock = 1'700'000'000'000'000'000;

// Gives each test a fresh chart with its own shared counters, generator and memory. Tests use
// recordThrow, through record, when they need a known number of sixes, and throwDice or runSeries
// when the draws themselves matter.
class SixesChartTest : public testing::Test {
protected:
    SixesChartTest() { rng.setClock([] { return kFixedClock; }); }

    void openChart() { chart.open(kAxes); }
    void record(const std::vector<int>& throws)
    {
        for (int sixes : throws)
            chart.recordThrow(sixes);
    }
    // Repeats one result: record(16, 2) is two throws of 16 sixes, while record({16, 2}) is one
    // throw of 16 and one of 2.
    void record(int sixes, int times)
    {
        for (int i = 0; i < times; ++i)
            chart.recordThrow(sixes);
    }

    // The chart is built from the three members above it and works on them directly, so they must
    // stay declared before it: members are constructed in this order and destroyed in reverse.
    Module1 shared;
    Random rng{2024};
    SixesChartMemory memory;
    SixesChart chart{shared, rng, memory};
};

} // namespace

TEST_F(SixesChartTest, OpeningClearsTheChartButKeepsItsMemory)
{
    openChart();
    chart.runSeries(20);
    // 471 throws in one class raise the full flag, so opening has a flag to clear as well as
    // tallies.
    record(17, 471);
    chart.setCurveShown(true);
    // This is a copy, so it keeps the old values even if opening changes the memory.
    const SixesChartMemory kept = memory;
    // With a mean of 0, a kept memory could not be told from a cleared one.
    ASSERT_NE(kept.Moyenne, 0);
    shared.Nb6 = 12;

    SixesChart reopened(shared, rng, memory); // a new window on the same memory
    reopened.open(kAxes);
    for (SixesChart* c : {&chart, &reopened}) {
        c->open(kAxes);
        EXPECT_EQ(shared.Nb6, 0);
        EXPECT_EQ(shared.NbLancer, 0);
        EXPECT_EQ(c->echelleY(), 40);
        EXPECT_FALSE(c->full());
        for (int k = 0; k < SixesChart::kClasses; ++k)
            ASSERT_EQ(c->tally(k), 0) << "class " << k;
        for (int die = 1; die <= SixesChart::kDice; ++die)
            ASSERT_EQ(c->face(die), 0) << "die " << die;
        EXPECT_TRUE(c->curveShown());
        EXPECT_EQ(c->frame(), (ChartFrame{.xOrigine = 960, .yOrigine = 8160, .xRepere = 10200, .yRepere = 4560}));
    }
    EXPECT_EQ(memory.CourbeAffichee, 1);
    EXPECT_EQ(memory.Moyenne, kept.Moyenne);
    EXPECT_EQ(memory.Variance, kept.Variance);
    EXPECT_EQ(memory.EcartType, kept.EcartType);
}

TEST_F(SixesChartTest, ThrowReseedsThenDrawsTheHundredDiceInOrder)
{
    openChart();
    // Same seed and same clock as the fixture's generator. It must re-seed once per throw and draw
    // die 1 first, or the faces below no longer match.
    Random reference(2024);
    reference.setClock([] { return kFixedClock; });
    for (int t = 1; t <= 3; ++t) {
        chart.throwDice();
        reference.reseedFromClock();
        int sixes = 0;
        for (int die = 1; die <= 100; ++die) {
            const int face = reference.nextFace(6);
            sixes += face == 6;
            ASSERT_EQ(chart.face(die), face) << "throw " << t << ", die " << die;
        }
        EXPECT_EQ(shared.Nb6, sixes);
        EXPECT_EQ(shared.NbLancer, t);
        // At least 1 rather than exactly 1, since two of the three throws may land in the same
        // class.
        EXPECT_GE(chart.tally(sixes), 1);
    }
}

struct TallyCase {
    const char* name;
    int sixes;
    int tallied; // the class and Nb6
};

class SixesTallyTest : public SixesChartTest, public testing::WithParamInterface<TallyCase> {};

TEST_P(SixesTallyTest, ThrowIsTalliedInItsClass)
{
    openChart();
    record(16, 2); // earlier throws, so the statistics are defined
    chart.recordThrow(GetParam().sixes);
    EXPECT_EQ(shared.NbLancer, 3);
    EXPECT_EQ(shared.Nb6, GetParam().tallied);
    // The "usual" case joins the two earlier throws of 16 and makes 3; in the other cases the
    // throw is alone in its class.
    EXPECT_EQ(chart.tally(GetParam().tallied), GetParam().tallied == 16 ? 3 : 1);
    for (int k = 40; k < SixesChart::kClasses; ++k)
        ASSERT_EQ(chart.tally(k), 0) << "class " << k;
    // A throw with no six is counted but has no bar and no part in the statistics.
    const SixesStatistics stats = chart.statistics();
    EXPECT_EQ(stats.throws, GetParam().tallied == 0 ? 2 : 3);
}

// 38 and 39 keep their own class, while 40 and 100 both go to class 39, the last one used.
INSTANTIATE_TEST_SUITE_P(Cases, SixesTallyTest,
                         testing::Values(TallyCase{"noSix", 0, 0}, TallyCase{"usual", 16, 16},
                                         TallyCase{"thirtyEight", 38, 38}, TallyCase{"thirtyNine", 39, 39},
                                         TallyCase{"forty", 40, 39}, TallyCase{"everyDie", 100, 39}),
                         [](const auto& info) { return info.param.name; });

struct ScaleCase {
    int sixes;   // the class that holds the most throws
    int largest; // how many
    int scale;
};

class SixesScaleTest : public SixesChartTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(SixesScaleTest, ScaleFollowsTheLargestClass)
{
    openChart();
    record(GetParam().sixes, GetParam().largest);
    // A second, smaller class, which must not decide the scale.
    record(20, 3);
    chart.chooseScale();
    EXPECT_EQ(chart.echelleY(), GetParam().scale);
    // One throw's height is the full scale's 3600 twips over the scale.
    EXPECT_DOUBLE_EQ(chart.countY(1), 8160 - 3600.0 / GetParam().scale);
}

// Each step is tried at its limit and one above: 40 throws still fit scale 40, and 41 need 100.
// Classes 0 and 39 count like the others, and 1000 throws stay at 500.
INSTANTIATE_TEST_SUITE_P(Thresholds, SixesScaleTest,
                         testing::Values(ScaleCase{17, 40, 40}, ScaleCase{17, 41, 100}, ScaleCase{17, 100, 100},
                                         ScaleCase{17, 101, 300}, ScaleCase{17, 300, 300}, ScaleCase{17, 301, 500},
                                         ScaleCase{0, 41, 100}, ScaleCase{39, 101, 300}, ScaleCase{17, 1000, 500}));

TEST_F(SixesChartTest, ScaleIsNeverLowered)
{
    openChart();
    record(17, 101);
    chart.chooseScale();
    ASSERT_EQ(chart.echelleY(), 300);
    // Class 17 still holds at least 101 throws, so the series keeps 300; opening the chart again
    // is what brings back 40.
    chart.runSeries(1);
    EXPECT_EQ(chart.echelleY(), 300);
    openChart();
    EXPECT_EQ(chart.echelleY(), 40);
}

TEST_F(SixesChartTest, FullAfterAClassPasses470)
{
    openChart();
    record(17, 470);
    EXPECT_FALSE(chart.full());
    chart.recordThrow(17);
    EXPECT_TRUE(chart.full());
}

TEST_F(SixesChartTest, SeriesRunsToItsEndOnceTheChartIsFull)
{
    openChart();
    // With 470 throws in each class a throw can reach, the next one takes its class to 471
    // wherever it lands.
    for (int k = 0; k <= SixesChart::kMaxSixes; ++k)
        record(k, 470);
    const int before = shared.NbLancer;
    chart.runSeries(200); // its first throw fills the chart
    EXPECT_TRUE(chart.full());
    // All 200 throws are counted, so the flag raised by the first does not cut the series short.
    EXPECT_EQ(shared.NbLancer, before + 200);
    EXPECT_EQ(chart.seriesLength(), 200);
    EXPECT_EQ(chart.echelleY(), 500);
}

TEST_F(SixesChartTest, SeriesClearsTheFullFlagFirst)
{
    openChart();
    record(0, 471);
    ASSERT_TRUE(chart.full());
    chart.runSeries(1); // the random throw lands in another class
    // A throw without a six would land in class 0 and raise the flag again. Class 0 still holds
    // 471 throws here, so the flag depends on the class just hit and not on a search through them
    // all.
    ASSERT_NE(shared.Nb6, 0);
    EXPECT_FALSE(chart.full());
}

struct StatisticsCase {
    const char* name;
    std::vector<int> throws;
    long long n;
    double mean, variance, deviation;
};

class SixesStatisticsTest : public SixesChartTest, public testing::WithParamInterface<StatisticsCase> {};

TEST_P(SixesStatisticsTest, SeriesStoresTheStatisticsOfClasses1To100)
{
    const StatisticsCase& c = GetParam();
    // Starting values other than the expected results, so that statistics of 0 are seen to be
    // written and not merely left from a fresh memory.
    memory = {.CourbeAffichee = 1, .Moyenne = 3, .Variance = 4, .EcartType = 2};
    openChart();
    record(c.throws);
    // A series of no throws adds nothing to the tally but still stores the statistics.
    chart.runSeries(0);
    const SixesStatistics stats = chart.statistics();
    EXPECT_EQ(stats.throws, c.n);
    EXPECT_DOUBLE_EQ(memory.Moyenne, c.mean);
    EXPECT_DOUBLE_EQ(memory.Variance, c.variance);
    EXPECT_DOUBLE_EQ(memory.EcartType, c.deviation);
    EXPECT_EQ(stats.mean, memory.Moyenne);
    EXPECT_EQ(memory.CourbeAffichee, 1);
}

// The variance divides by the number of throws, not by one less. For cappedAt39 the throws count
// as 10, 20, 30 and 39: the mean is 99 / 4 = 24.75, and the variance 2921 / 4 - 24.75² = 117.6875.
INSTANTIATE_TEST_SUITE_P(
    Cases, SixesStatisticsTest,
    testing::Values(StatisticsCase{"oneThrow", {17}, 1, 17, 0, 0},
                    StatisticsCase{"sixteenEighteen", {16, 18}, 2, 17, 1, 1},
                    StatisticsCase{"noSixLeftOut", {0, 16, 0, 18}, 2, 17, 1, 1},
                    StatisticsCase{"cappedAt39", {10, 20, 30, 45}, 4, 24.75, 117.6875, 10.848386976873567},
                    StatisticsCase{"onlyNoSix", {0, 0}, 0, 0, 0, 0},
                    StatisticsCase{"noThrow", {}, 0, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(SixesChartTest, MappingsAndBarsFollowTheAnchorsAndScale)
{
    openChart();
    EXPECT_DOUBLE_EQ(chart.classX(0), 960);
    EXPECT_DOUBLE_EQ(chart.classX(1) - chart.classX(0), 231);
    // Classes are (10200 - 960) / 40 = 231 twips apart, so class 17 is at 960 + 17 × 231 = 4887.
    EXPECT_DOUBLE_EQ(chart.classX(17), 4887);
    EXPECT_DOUBLE_EQ(chart.classX(40), 10200);
    EXPECT_DOUBLE_EQ(chart.countY(0), 8160);
    EXPECT_DOUBLE_EQ(chart.countY(40), 4560);

    chart.recordThrow(17);
    chart.chooseScale();
    // The bar is 168 wide and centred on its class, so its left is 4887 - 84 = 4803. One throw at
    // scale 40 is 3600 / 40 = 90 high, which puts the top at 8160 - 90 = 8070.
    EXPECT_EQ(chart.bar(17), (TwipRect{4803, 8070, 168, 90}));
    EXPECT_EQ(chart.bar(16), (TwipRect{4572, 8160, 168, 0}));
    EXPECT_EQ(chart.bar(1), (TwipRect{1107, 8160, 168, 0}));
    EXPECT_EQ(chart.bar(41), (TwipRect{10347, 8160, 168, 0}));

    // 301 throws move the scale to 500, where one throw is 7.2 twips high; the bar of class 17
    // shrinks from 90 to 7.2 with it.
    record(18, 301);
    chart.chooseScale();
    const TwipRect tall = chart.bar(18);
    EXPECT_DOUBLE_EQ(tall.height, 301 * 7.2);
    EXPECT_DOUBLE_EQ(tall.top + tall.height, 8160);
    EXPECT_DOUBLE_EQ(chart.bar(17).height, 7.2);
}

TEST(SixesChartLayout, OpeningLaysOutTicksAndLabelsFromTheAxes)
{
    // 9240 twips from class 0 to class 40, 3600 from count 0 to full scale.
    const ChartLayout layout = layOutChart(sixesChart(), kAxes);
    const std::pair<int, TwipSegment> ticks[] = {
        {7, {1020, 6360, 840, 6360}},   {11, {7890, 8040, 7890, 8220}},
        {12, {5580, 8040, 5580, 8220}}, {13, {3270, 8040, 3270, 8220}},
    };
    for (const auto& [line, at] : ticks)
        EXPECT_EQ(layout.tick(line), at) << "Line1(" << line << ")";
    EXPECT_EQ(layout.label(1), (TwipPoint{100, 4320}));
    EXPECT_EQ(layout.label(2), (TwipPoint{100, 6120}));
    // Each count stands as high above its line as the others: 0 on the axis.
    EXPECT_EQ(layout.label(0), (TwipPoint{540, 7920}));
    EXPECT_EQ(kAxes.horizontalAxis.y1 - layout.label(0).y, kAxes.verticalReference.y1 - layout.label(1).y);
    // In index order these stand under classes 40, 10, 20, 30 and 0, each 220 twips left of its
    // class: 10200 - 220 = 9980.
    const TwipPoint classLabels[] = {{9980, 8280}, {3050, 8280}, {5360, 8280}, {7670, 8280}, {740, 8280}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layout.label(5 + i), classLabels[i]) << "Label4(" << i + 5 << ")";
}
