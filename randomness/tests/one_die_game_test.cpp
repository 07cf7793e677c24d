// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_die_game.h"

#include "fixed_clock_random.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace kubalia;

namespace {

// The window's four anchor lines as designed.
const ChartAnchors kDesignAxes{
    .verticalAxis = {1620, 2700, 1620, 7650},
    .horizontalAxis = {11310, 7530, 1530, 7530},
    .horizontalReference = {8760, 7530, 8760, 7680}, // face 6
    .verticalReference = {1710, 3540, 1530, 3540},   // a count of 60
};

// Adds up the six face counts. A throw raises one of them by one, so the sum has to equal NbLancer
// whenever no throw is half done.
int countSum(const OneDieGame& game)
{
    int sum = 0;
    for (int face = 1; face <= 6; ++face)
        sum += game.effectif(face);
    return sum;
}

// Starts each test from a reset game on the designed axes. The helpers drive it only through
// startThrow() and tick(), so the counts they reach come from real throws.
class OneDieGameTest : public testing::Test {
protected:
    void SetUp() override { game.reset(kDesignAxes); }

    // One whole throw through its ten ticks, checking the animation on the way.
    void throwOnce(bool rapid)
    {
        // Kept so that the same checks work from any starting count, for a single throw (+1) and a
        // ten-throw (+10).
        const int before = shared.NbLancer;
        // A failed ASSERT leaves only this helper, not the test that called it, which is why
        // throwUpTo() wraps its calls in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(game.startThrow(rapid));
        // All ticks but the last only show a passing face: the state stays Rolling and NbLancer
        // must not move yet.
        for (int t = 1; t < OneDieGame::kTicksPerThrow; ++t) {
            const auto tick = game.tick();
            ASSERT_TRUE(tick);
            ASSERT_FALSE(tick->threw);
            ASSERT_TRUE(tick->face >= 1 && tick->face <= 6);
            ASSERT_EQ(game.state(), OneDieState::Rolling);
            ASSERT_EQ(shared.NbLancer, before);
        }
        // The last tick does the throw itself. A ten-throw also takes just one round of ticks and
        // adds its ten faces here, all at once.
        const auto last = game.tick();
        ASSERT_TRUE(last && last->threw);
        ASSERT_EQ(last->face, game.ValeurDe());
        ASSERT_EQ(shared.NbLancer, before + (rapid ? 10 : 1));
        ASSERT_EQ(countSum(game), shared.NbLancer);
    }

    // Reaches `count` throws: one single throw, then ten-throws, then single
    // ones (so 11 and 301 end on a ten-throw, 5 on a single one).
    void throwUpTo(int count)
    {
        // The game refuses a ten-throw until one throw has been counted, so the climb has to begin
        // with a single one.
        if (count > 0 && shared.NbLancer == 0) {
            ASSERT_NO_FATAL_FAILURE(throwOnce(false));
        }
        // For 301 this goes 1, 11, 21 and so on up to 301. For 299 it stops at 291, because 301
        // would overshoot, and eight single throws follow.
        while (shared.NbLancer + 10 <= count) {
            ASSERT_NO_FATAL_FAILURE(throwOnce(true));
        }
        while (shared.NbLancer < count) {
            ASSERT_NO_FATAL_FAILURE(throwOnce(false));
        }
        ASSERT_EQ(shared.NbLancer, count);
    }

    // Members are built in the order they are declared, so shared and rng must stay above game,
    // which is constructed from them.
    Module1 shared;
    Random rng = fixedClockRandom(31);
    OneDieGame game{shared, rng};
};

} // namespace

TEST_F(OneDieGameTest, SingleThrowAnimatesWithoutReseedingThenDrawsAfresh)
{
    // A twin generator with the same seed and clock, used to predict each face the game should
    // show.
    Random reference = fixedClockRandom(31);
    ASSERT_TRUE(game.startThrow(false));
    for (int t = 1; t <= 9; ++t) {
        const auto tick = game.tick();
        ASSERT_TRUE(tick && !tick->threw);
        // Each tick draws exactly one face and does not reseed, otherwise the twin would fall out
        // of step here.
        EXPECT_EQ(tick->face, reference.nextFace(6)) << "tick " << t;
        EXPECT_EQ(game.NbTops(), t);
    }
    reference.nextFace(6); // the tenth tick's face is drawn, then replaced
    reference.reseedFromClock();
    const int thrown = reference.nextFace(6);

    const auto tenth = game.tick();
    ASSERT_TRUE(tenth && tenth->threw);
    EXPECT_EQ(tenth->face, thrown);
    EXPECT_EQ(game.ValeurDe(), thrown);
    EXPECT_EQ(shared.NbLancer, 1);
    EXPECT_EQ(game.counterText(), "nombre de lancers = 1");
    EXPECT_EQ(game.state(), OneDieState::Ready);
    EXPECT_EQ(game.focus(), OneDieFocus::Throw);
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(game.effectif(face), face == thrown ? 1 : 0);
        EXPECT_EQ(game.bar(face).has_value(), face == thrown) << "a face never thrown has no bar";
    }
    const TwipRect bar = *game.bar(thrown);
    // 60 throws span 7530 - 3540 = 3990 twips, so one throw is 3990 / 60 = 66.5 high.
    EXPECT_DOUBLE_EQ(bar.height, 66.5);
    EXPECT_DOUBLE_EQ(bar.top + bar.height, 7530); // stands on the horizontal axis
    // The bar is centred on its face: (8760 - 1620) / 6 = 1190 twips a face, so face 3 is centred
    // on 1620 + 3570 = 5190.
    EXPECT_DOUBLE_EQ(bar.left + bar.width / 2, 1620 + thrown * 1190.0);
    EXPECT_FALSE(game.tick()) << "no tick once the throw has ended";
}

TEST_F(OneDieGameTest, TenThrowAfterOneThrowDrawsTenFacesAfterOneReseed)
{
    EXPECT_FALSE(game.startThrow(true)) << "no ten-throw before the first throw";
    EXPECT_EQ(game.state(), OneDieState::Initial);
    throwOnce(false);
    const int first = game.ValeurDe();

    // The copy has to be taken after the first throw, because that throw has already drawn from
    // rng and reseeded it.
    Random reference = rng; // same state and clock from here on
    ASSERT_TRUE(game.startThrow(true));
    EXPECT_TRUE(game.LancersRapides());
    for (int t = 0; t < 10; ++t) {
        // Thrown away: these are the faces of the animation, one a tick, and none of them may
        // reach the counts.
        reference.nextFace(6);
        game.tick();
    }
    reference.reseedFromClock();
    std::array<int, 6> expected{};
    // Counts add up over throws, so the first single throw is still part of the expected table.
    expected[static_cast<std::size_t>(first - 1)] = 1;
    int last = 0;
    for (int i = 0; i < 10; ++i) {
        last = reference.nextFace(6);
        ++expected[static_cast<std::size_t>(last - 1)];
    }

    EXPECT_EQ(shared.NbLancer, 11);
    EXPECT_EQ(countSum(game), 11);
    // Of the ten faces drawn, the last one is the value the die keeps showing.
    EXPECT_EQ(game.ValeurDe(), last);
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(game.effectif(face), expected[static_cast<std::size_t>(face - 1)]);
    EXPECT_EQ(game.counterText(), "nombre de lancers = 11");
    EXPECT_EQ(game.focus(), OneDieFocus::TenThrows);
}

TEST_F(OneDieGameTest, NoSecondThrowWhileTheDieRolls)
{
    // Outside a throw, tick() and LancerDe() must both refuse and leave NbLancer at 0.
    EXPECT_FALSE(game.tick()) << "a stray tick before any throw";
    EXPECT_FALSE(game.LancerDe()) << "no throw step outside a throw";
    EXPECT_EQ(shared.NbLancer, 0);

    ASSERT_TRUE(game.startThrow(false));
    game.tick();
    game.tick();
    EXPECT_FALSE(game.startThrow(false));
    EXPECT_FALSE(game.startThrow(true));
    EXPECT_EQ(game.NbTops(), 2) << "a refused click does not restart the animation";
    EXPECT_FALSE(game.LancersRapides());
    // Finishes the throw that was started first. A total of 1 shows that the two refused clicks
    // were neither counted nor queued.
    for (int t = 3; t <= 10; ++t)
        game.tick();
    EXPECT_EQ(shared.NbLancer, 1);
    EXPECT_EQ(countSum(game), 1);
}

// One row of the table below: how to bring the game to a state, then the state, controls and focus
// expected there.
struct ControlsCase {
    const char* name;
    int throwsBefore;  // reached as throwUpTo does
    bool rolling;      // a single throw is under way
    OneDieState state;
    OneDieControls controls;
    OneDieFocus focus;
};

class OneDieControlsTest : public OneDieGameTest, public testing::WithParamInterface<ControlsCase> {};

TEST_P(OneDieControlsTest, OffersTheButtonsOfItsState)
{
    const ControlsCase& c = GetParam();
    throwUpTo(c.throwsBefore);
    // One tick is enough to be in mid-roll, and the throw is left unfinished on purpose so that
    // the controls are read while the die rolls.
    if (c.rolling) {
        ASSERT_TRUE(game.startThrow(false));
        game.tick();
    }
    EXPECT_EQ(game.state(), c.state);
    const OneDieControls got = game.controls();
    EXPECT_EQ(got.throwOne, c.controls.throwOne);
    EXPECT_EQ(got.throwTen, c.controls.throwTen);
    EXPECT_EQ(got.reset, c.controls.reset);
    EXPECT_EQ(got.counter, c.controls.counter);
    EXPECT_EQ(got.captureFocus, c.controls.captureFocus);
    EXPECT_EQ(game.focus(), c.focus);
}

// State alone does not settle the controls: FirstRoll and LaterRoll are both Rolling, but reset
// and counter differ once a throw has been counted. Focus in Ready follows the kind of the last
// throw, hence 1 (single) and 11 (ten-throw). 301 also ends on a ten-throw, yet the lock takes
// precedence and gives CaptureFocus.
INSTANTIATE_TEST_SUITE_P(
    States, OneDieControlsTest,
    testing::Values(
        ControlsCase{"Initial", 0, false, OneDieState::Initial,
                     {.throwOne = {true, true}, .throwTen = {false, true}, .reset = {false, true}},
                     OneDieFocus::ToolkitDefault},
        ControlsCase{"FirstRoll", 0, true, OneDieState::Rolling,
                     {.throwOne = {false, true}, .throwTen = {false, true}, .reset = {false, false}},
                     OneDieFocus::ToolkitDefault},
        ControlsCase{"ReadyAfterSingle", 1, false, OneDieState::Ready,
                     {.throwOne = {true, true}, .throwTen = {true, true}, .reset = {true, true}, .counter = true},
                     OneDieFocus::Throw},
        ControlsCase{"LaterRoll", 5, true, OneDieState::Rolling,
                     {.throwOne = {false, true}, .throwTen = {false, true}, .reset = {true, false}, .counter = true},
                     OneDieFocus::ToolkitDefault},
        ControlsCase{"ReadyAfterTen", 11, false, OneDieState::Ready,
                     {.throwOne = {true, true}, .throwTen = {true, true}, .reset = {true, true}, .counter = true},
                     OneDieFocus::TenThrows},
        ControlsCase{"Locked", 301, false, OneDieState::Locked,
                     {.throwOne = {true, false}, .throwTen = {true, false}, .reset = {true, true}, .counter = true,
                      .captureFocus = true},
                     OneDieFocus::CaptureFocus}),
    [](const testing::TestParamInfo<ControlsCase>& info) { return std::string(info.param.name); });

// One throw made near the limit: the count before it, its kind, the count after it and whether the
// game is then locked.
struct LimitCase {
    const char* name;
    int before;
    bool rapid;
    int after;
    bool locked;
};

class OneDieLimitTest : public OneDieGameTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(OneDieLimitTest, LocksOnceMoreThan300Throws)
{
    const LimitCase& c = GetParam();
    throwUpTo(c.before);
    // Holds for a start at 300 too: the lock needs more than 300 throws, so exactly 300 still
    // allows another one.
    ASSERT_EQ(game.state(), OneDieState::Ready);
    throwOnce(c.rapid);
    EXPECT_EQ(shared.NbLancer, c.after);
    EXPECT_EQ(game.state() == OneDieState::Locked, c.locked);
    if (!c.locked)
        return;

    // Once locked, each way to throw is refused, and the totals checked after these calls must be
    // unchanged.
    EXPECT_FALSE(game.startThrow(false));
    EXPECT_FALSE(game.startThrow(true));
    EXPECT_FALSE(game.tick());
    EXPECT_FALSE(game.LancerDe());
    EXPECT_EQ(shared.NbLancer, c.after);
    EXPECT_EQ(countSum(game), c.after);

    // Reset leads out of the lock: counter, die value and bars are cleared, and a single throw is
    // accepted again.
    game.reset(kDesignAxes); // R.A.Z.
    EXPECT_EQ(game.state(), OneDieState::Initial);
    EXPECT_EQ(shared.NbLancer, 0);
    EXPECT_EQ(game.ValeurDe(), 0);
    for (int face = 1; face <= 6; ++face)
        EXPECT_FALSE(game.bar(face));
    EXPECT_TRUE(game.startThrow(false));
}

// A ten-throw is not cut short at the limit: from 295 it goes on to 305 and locks only afterwards,
// while from 290 it ends on 300 and stays unlocked.
INSTANTIATE_TEST_SUITE_P(Limits, OneDieLimitTest,
                         testing::Values(LimitCase{"Single300", 299, false, 300, false},
                                         LimitCase{"Single301", 300, false, 301, true},
                                         LimitCase{"TenTo300", 290, true, 300, false},
                                         LimitCase{"TenAt295", 295, true, 305, true},
                                         LimitCase{"TenAt300", 300, true, 310, true}),
                         [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// A face, its count and the rectangle expected, given as left, top, width and height in twips.
struct BarCase {
    const char* name;
    int face;
    int count;
    TwipRect bar;
};

class OneDieBarTest : public testing::TestWithParam<BarCase> {};

TEST_P(OneDieBarTest, StandsOnItsFaceAndGrowsWithTheCount)
{
    const BarCase& c = GetParam();
    const ChartFrame frame = layOutChart(oneDieChart(), kDesignAxes).frame;
    // Height is count * 66.5, top is 7530 minus the height, and left is 1620 + face * 1190 - 350,
    // half the bar's width. Face 3 with one throw gives left 4840, top 7463.5 and height 66.5.
    const auto bar = oneDieBar(frame, c.face, c.count);
    ASSERT_TRUE(bar);
    EXPECT_DOUBLE_EQ(bar->left, c.bar.left);
    EXPECT_DOUBLE_EQ(bar->top, c.bar.top);
    EXPECT_DOUBLE_EQ(bar->width, c.bar.width);
    EXPECT_DOUBLE_EQ(bar->height, c.bar.height);
}

// The scale does not cap a bar: 75 throws are 75 * 66.5 = 4987.5 high, so the top at 2542.5 lies
// above the 60 tick at 3540.
INSTANTIATE_TEST_SUITE_P(
    Bars, OneDieBarTest,
    testing::Values(BarCase{"SixtyReachesTheSixtyTick", 1, 60, {2460, 3540, 700, 3990}},
                    BarCase{"ThirtyReachesTheThirtyTick", 6, 30, {8410, 5535, 700, 1995}},
                    BarCase{"OneThrow", 3, 1, {4840, 7463.5, 700, 66.5}},
                    BarCase{"AboveTheScaleIsNotClipped", 2, 75, {3650, 2542.5, 700, 4987.5}}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

// A count of 0 gives an empty optional, not a rectangle of zero height, so callers must test the
// result before using it.
TEST(OneDieChart, FaceNeverThrownHasNoBar)
{
    const ChartFrame frame = layOutChart(oneDieChart(), kDesignAxes).frame;
    for (int face = 1; face <= 6; ++face)
        EXPECT_FALSE(oneDieBar(frame, face, 0));
}

TEST(OneDieChart, TicksAndLabelsFollowTheAnchorLines)
{
    const ChartLayout layout = layOutChart(oneDieChart(), kDesignAxes);
    // The origin combines the x of the vertical axis with the y of the horizontal one. The two
    // reference lines supply the position of face 6 and of a count of 60.
    EXPECT_EQ(layout.frame, (ChartFrame{.xOrigine = 1620, .yOrigine = 7530, .xRepere = 8760, .yRepere = 3540}));

    // 3990 twips for 60 throws; 7140 from the axis to face 6, 1190 a face.
    const double countY[] = {4537.5, 5535, 6532.5}; // Line1(7), (6), (5)
    // The ticks stand at 45, 30 and 15 throws, a quarter of 3990 = 997.5 twips apart, and take
    // their x ends from the reference line for 60.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(layout.tick(7 - i), (TwipSegment{1710, countY[i], 1530, countY[i]})) << i;
    const double faceX[] = {7570, 6380, 5190, 4000, 2810}; // faces 5 to 1, Line1(11) to (15)
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layout.tick(11 + i), (TwipSegment{faceX[i], 7530, faceX[i], 7680})) << i;
    // Each count label starts 240 twips above its tick: 3540 - 240 = 3300 for 60, and 5535 - 240 =
    // 5295 for 30.
    EXPECT_EQ(layout.label(1), (TwipPoint{660, 3300}));
    EXPECT_EQ(layout.label(2), (TwipPoint{660, 5295}));
    // Face labels start 220 twips left of their tick, as in 8760 - 220 = 8540, and 120 below the
    // axis.
    const double labelLeft[] = {8540, 7350, 6160, 4970, 3780, 2590}; // faces 6 to 1
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(layout.label(5 + i), (TwipPoint{labelLeft[i], 7650})) << i;
    EXPECT_EQ(layout.labels.size(), 8u) << "the zero and the titles stay where they were designed";

    // Moving the anchor lines moves everything placed from them.
    ChartAnchors moved = kDesignAxes;
    // The new anchors change the scale as well as the place: a face is now (7020 - 1020) / 6 =
    // 1000 twips wide, and 60 throws span 7230 - 3230 = 4000. Face 1 therefore lands on 2020 and
    // 30 throws on 5230.
    moved.verticalAxis = {1020, 2700, 1020, 7650};
    moved.horizontalAxis.y1 = moved.horizontalAxis.y2 = 7230;
    moved.horizontalReference = {7020, 7230, 7020, 7380};
    moved.verticalReference = {1110, 3230, 930, 3230};
    const ChartLayout shifted = layOutChart(oneDieChart(), moved);
    EXPECT_EQ(shifted.tick(6), (TwipSegment{1110, 5230, 930, 5230}));
    EXPECT_EQ(shifted.tick(15), (TwipSegment{2020, 7230, 2020, 7380}));
    EXPECT_EQ(shifted.label(1), (TwipPoint{60, 2990}));
    EXPECT_EQ(shifted.label(5), (TwipPoint{6800, 7350}));
    EXPECT_DOUBLE_EQ(oneDieBar(shifted.frame, 6, 60)->top, 3230);
}
