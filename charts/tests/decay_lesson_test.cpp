// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_lesson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kubalia;

// The expected values are worked out by hand (weighted sums written out) and
// checked against a second program that sums the covariances pair by pair.
TEST(DecayLesson, FitOfHandWorkedGames)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> left;
        double intercept, slope, slopeError;
        int lastThrow;
    };
    const Case cases[] = {
        // Halving exactly: every weighting finds ln N = ln 1024 − n ln 2;
        // the throws that leave fewer than 10 dice are not fitted.
        {"halving", {1024, 512, 256, 128, 64, 32, 16, 8, 4}, 6.931471805599454, -0.6931471805599453,
         0.024765587769132427, 6},
        // x̄ = 90/170, weights 100, 50, 20.
        {"three throws", {100, 50, 20}, 4.6211090110819635, -0.7728413060293061, 0.0896621680108537, 2},
        // Two points: the slope is ln(10/100); its error √((1/q − 1)/N0) = √(9/100).
        {"two throws", {100, 10, 9, 0}, 4.605170185988092, -2.302585092994046, 0.3, 1},
    };
    for (const Case& c : cases) {
        const std::optional<LogLine> line = fitLogDecay(c.left);
        ASSERT_TRUE(line) << c.what;
        EXPECT_NEAR(line->intercept, c.intercept, 1e-12) << c.what;
        EXPECT_NEAR(line->slope, c.slope, 1e-12) << c.what;
        EXPECT_NEAR(line->slopeError, c.slopeError, 1e-12) << c.what;
        EXPECT_EQ(line->lastThrow, c.lastThrow) << c.what;
    }
}

TEST(DecayLesson, NoFitBeforeTwoPointsWithEnoughDice)
{
    const std::vector<std::vector<std::int32_t>> games = {{}, {200}, {9, 5, 1}, {100, 9}, {10, 0}};
    for (const auto& left : games)
        EXPECT_FALSE(fitLogDecay(left)) << "a game of " << left.size() << " throws";
    EXPECT_TRUE(fitLogDecay(std::vector<std::int32_t>{10, 10}));
}

TEST(DecayLesson, HalfLifeInterpolatedInLnN)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> left;
        std::optional<double> halfLife;
    };
    const Case cases[] = {
        {"not yet half", {200, 150, 101, 100}, std::nullopt},
        // Between 120 (throw 1) and 90 (throw 2): 1 + ln(120/100) / ln(120/90).
        {"crossing", {200, 120, 90, 10}, 1.6337605789617407},
        // Exactly half at throw 1 is not fewer than half: the crossing is read
        // at throw 2, from 100 dice, which stand on the line already.
        {"exactly half", {200, 100, 40}, 1.0},
        // The one die leaves at throw 2: no logarithm of 0, halfway in N.
        {"last die", {1, 1, 0}, 1.5},
        {"no game", {}, std::nullopt},
        {"no dice", {0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> h = measuredHalfLife(c.left);
        ASSERT_EQ(h.has_value(), c.halfLife.has_value()) << c.what;
        if (h) {
            EXPECT_NEAR(*h, *c.halfLife, 1e-12) << c.what;
        }
    }
}

TEST(DecayLesson, SpreadOfKeptHalfLives)
{
    // Mean 11.6 / 3; squared deviations 0.134444 + 0.017778 + 0.054444 over 2.
    const std::vector<double> three = {3.5, 4.0, 4.1};
    const std::optional<Spread> s = spreadOf(three);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->count, 3);
    EXPECT_NEAR(s->mean, 3.8666666666666667, 1e-12);
    EXPECT_NEAR(s->standardDeviation, std::sqrt(0.31 / 3), 1e-12);

    const std::vector<double> one = {3.9};
    EXPECT_EQ(spreadOf(one)->standardDeviation, 0.0);
    EXPECT_FALSE(spreadOf(std::vector<double>{}));
}

TEST(DecayLesson, LnAxisTicksByRule)
{
    // ln 200 = 5,30, ln 1000 = 6,91: one by one; ln 2000 = 7,60 would take
    // eight, so two by two; ln 1 000 000 = 13,82: 0 to 12 two by two.
    struct Case {
        int total;
        std::vector<int> ticks;
    };
    const Case cases[] = {
        {200, {0, 1, 2, 3, 4, 5}},
        {1000, {0, 1, 2, 3, 4, 5, 6}},
        {2000, {0, 2, 4, 6}},
        {1000000, {0, 2, 4, 6, 8, 10, 12}},
        {1, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lnTicks(c.total), c.ticks) << c.total << " dice";
}

TEST(DecayLesson, FitAndLawWrittenWithTheErrorsDigits)
{
    struct Case {
        const char* what;
        LogLine line;
        int faces;
        const char* decimal;
        const char* fit;
        const char* lambda;
    };
    const Case cases[] = {
        // A million dice: the error 0,00023 rounds to 0,0002, four decimals.
        {"a million", {12.8155, -0.182317, 0.00023, 40}, 6, ",", "ln N = 12,82 − 0,1823 × n",
         "λ mesuré : 0,1823 ± 0,0002 par lancer ; théorie : ln(6/5) = 0,1823"},
        // 0,00096 rounds up to 0,001: three decimals, not four.
        {"error rounding up", {6.9, -0.18049, 0.00096, 20}, 6, ",", "ln N = 6,90 − 0,180 × n",
         "λ mesuré : 0,180 ± 0,001 par lancer ; théorie : ln(6/5) = 0,182"},
        // 200 dice: never under three decimals, the error at the same place.
        {"200 dice", {6.30, -0.1791, 0.0162, 17}, 6, ",", "ln N = 6,30 − 0,179 × n",
         "λ mesuré : 0,179 ± 0,016 par lancer ; théorie : ln(6/5) = 0,182"},
        {"ten faces, English separator", {13.81, -0.10541, 0.00012, 54}, 10, ".", "ln N = 13.81 − 0.1054 × n",
         "λ mesuré : 0.1054 ± 0.0001 par lancer ; théorie : ln(10/9) = 0.1054"},
        // Two throws that keep every die: a flat line, no minus before 0.
        {"flat", {2.302585, 0.0, 0.0, 1}, 6, ",", "ln N = 2,30 − 0,000 × n",
         "λ mesuré : 0,000 ± 0,000 par lancer ; théorie : ln(6/5) = 0,182"},
        {"rising", {2.302585, 0.0953, 0.0, 1}, 6, ",", "ln N = 2,30 + 0,095 × n",
         "λ mesuré : −0,095 ± 0,000 par lancer ; théorie : ln(6/5) = 0,182"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitText(c.line, c.decimal), c.fit) << c.what;
        EXPECT_EQ(lambdaText(c.line, c.faces, c.decimal), c.lambda) << c.what;
    }
    EXPECT_EQ(decimalText(-0.00004, 4, ","), "0,0000");
    // Halves round away from zero, as a class rounds by hand.
    EXPECT_EQ(decimalText(-1.25, 1, ",", "-"), "-1,3");
}

TEST(DecayLesson, MeasuredHalfLifeToThePrecisionOfTheDice)
{
    // 1/(ln(6/5) √200) = 1/2,57842 = 0,3878 throw; a million: 0,0055; ten faces 0,0095.
    EXPECT_NEAR(halfLifeScatter(200, 6), 0.387835, 1e-6);
    EXPECT_NEAR(halfLifeScatter(1000000, 6), 0.0054848, 1e-7);
    EXPECT_NEAR(halfLifeScatter(1000000, 10), 0.0094912, 1e-7);
    struct Case {
        double halfLife;
        int total, faces;
        const char* text;
    };
    const Case cases[] = {
        {3.94, 200, 6, "Demi-vie mesurée : 3,9 lancers"},
        {3.7612, 1000, 6, "Demi-vie mesurée : 3,8 lancers"},
        {3.8049, 1000000, 6, "Demi-vie mesurée : 3,80 lancers"},
        {6.5791, 1000000, 10, "Demi-vie mesurée : 6,58 lancers"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(measuredHalfLifeText(c.halfLife, c.total, c.faces, ","), c.text) << c.total << " dice";
}

TEST(DecayLesson, CopiedTableGainsLnColumnsAndTheFit)
{
    const std::string table = "Lancer\tDés restants\n0\t100\n1\t50\n2\t20\n3\t0\n";
    const std::vector<std::int32_t> left = {100, 50, 20, 0};
    // The second series ends a throw early, as a comparison's history can mid-throw.
    const std::vector<std::int32_t> shorter = {100, 90, 81};
    const LessonSeries series[] = {{"ln N (6 faces)", left}, {"ln N (10 faces)", shorter}};
    // The fit of 100, 50, 20 is the hand-worked "three throws" above; that of
    // 100, 90, 81 is ln 100 − n ln(10/9) exactly, its error √((1/q − 1)/N0)
    // summed as in fitLogDecay: the weights 100, 90, 81 give x̄ = 252/271.
    const std::optional<LogLine> tenFace = fitLogDecay(shorter);
    ASSERT_TRUE(tenFace);
    EXPECT_NEAR(tenFace->slope, -std::log(10.0 / 9.0), 1e-12);
    const std::string expected = "Lancer\tDés restants\tln N (6 faces)\tln N (10 faces)\n"
                                 "0\t100\t4,605170\t4,605170\n"
                                 "1\t50\t3,912023\t4,499810\n"
                                 "2\t20\t2,995732\t4,394449\n"
                                 "3\t0\t\t\n"
                                 "\n"
                                 "Droite ln N = a + b × n (moindres carrés, N ≥ 10, pondérés par N)\tln N (6 faces)\tln N (10 faces)\n"
                                 "Ordonnée à l'origine a\t4,621109\t4,605170\n"
                                 "Pente b (par lancer)\t-0,772841\t-0,105361\n"
                                 "λ mesuré = −b (par lancer)\t0,772841\t0,105361\n"
                                 "Écart type de λ\t0,089662\t"
        + decimalText(tenFace->slopeError, 6, ",")
        + "\n"
          "Dernier lancer ajusté\t2\t2\n";
    EXPECT_EQ(withLnColumns(table, series, ","), expected);
}
