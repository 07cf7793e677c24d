// SPDX-License-Identifier: GPL-3.0-or-later
#include "choice_lesson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using namespace kubalia;

namespace {

ChoiceSettings dice(int n0, int faces, double duration = 1, TimeUnit unit = TimeUnit::none)
{
    return {.dice = n0, .faces = faces, .throwDuration = duration, .unit = unit, .nucleus = {}};
}

struct AxisCase {
    const char* name;
    ChoiceSettings settings;
    const char* full;
    const char* half;
    double throwsAtReference;
    std::vector<std::string> labels;
    const char* title;
    int stride;
};

std::ostream& operator<<(std::ostream& out, const AxisCase& c) { return out << c.name; }

class ChoiceAxesTest : public testing::TestWithParam<AxisCase> {};

} // namespace

// Each row worked by hand: T½ = ln 2 / ln(k/(k−1)), the step the first of
// 1, 2, 5 × 10^m at least 2 T½, the reference four steps.
TEST_P(ChoiceAxesTest, TicksAndLabelsFitTheDiceAndTheHalfLife)
{
    const AxisCase& c = GetParam();
    const ChoiceAxes axes = choiceAxes(c.settings, ',');
    EXPECT_EQ(axes.fullDice, c.full);
    EXPECT_EQ(axes.halfDice, c.half);
    EXPECT_NEAR(axes.throwsAtReference, c.throwsAtReference, c.throwsAtReference * 1e-4);
    EXPECT_EQ(axes.throwLabels, c.labels);
    EXPECT_EQ(axes.throwsTitle, c.title);
    EXPECT_EQ(axes.markerStride, c.stride);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceAxesTest,
    testing::Values(
        // T½ 3,80: 2 T½ = 7,6, step 10, the design's own 40 throws.
        AxisCase{"six_faces_like_the_design", dice(1000, 6), "1000", "500", 40, {"40", "30", "20", "10"},
                 "Nombre de lancers", 1},
        AxisCase{"ten_million", dice(10'000'000, 6), "10 000 000", "5 000 000", 40, {"40", "30", "20", "10"},
                 "Nombre de lancers", 1},
        AxisCase{"one_die", dice(1, 6), "1", "0,5", 40, {"40", "30", "20", "10"}, "Nombre de lancers", 1},
        AxisCase{"five_digits_grouped", dice(12345, 6), "12 345", "6172,5", 40, {"40", "30", "20", "10"},
                 "Nombre de lancers", 1},
        // T½ 7,97: 2 T½ = 15,9, step 20, 80 throws, a cross every 2.
        AxisCase{"twelve_faces", dice(5000, 12), "5000", "2500", 80, {"80", "60", "40", "20"}, "Nombre de lancers",
                 2},
        // T½ 1: 2 T½ = 2, step 2.
        AxisCase{"two_faces", dice(200, 2), "200", "100", 8, {"8", "6", "4", "2"}, "Nombre de lancers", 1},
        // p = 0,001: T½ 692,8, 2 T½ = 1385,6, step 2000: 8000 throws, a cross every 200.
        AxisCase{"p_one_thousandth", dice(100000, 1000), "100 000", "50 000", 8000, {"8000", "6000", "4000", "2000"},
                 "Nombre de lancers", 200},
        // A throw of 0,5 s: T½ 1,90 s, step 5 s, 20 s = 40 throws.
        AxisCase{"half_seconds", dice(1000, 6, 0.5, TimeUnit::second), "1000", "500", 40, {"20", "15", "10", "5"},
                 "Temps (secondes)", 1},
        // 0,01 min: T½ 0,038 min, step 0,1 min, 0,4 min = 40 throws.
        AxisCase{"hundredths_of_minutes", dice(1000, 6, 0.01, TimeUnit::minute), "1000", "500", 40,
                 {"0,4", "0,3", "0,2", "0,1"}, "Temps (minutes)", 1},
        // 1000 h: T½ 3802 h, step 10 000 h, counted in thousands.
        AxisCase{"thousands_of_hours", dice(1000, 6, 1000, TimeUnit::hour), "1000", "500", 40,
                 {"40", "30", "20", "10"}, "Temps (milliers d'heures)", 1},
        // Carbon 14: T½ 5730 a, step 20 000 a, 80 000 a = 91,85 throws of 870,98 a, a cross every 3.
        AxisCase{"carbon_14", withNucleus(dice(1000, 6), Nucleus::carbon14), "1000", "500", 80000 / 870.9777,
                 {"80", "60", "40", "20"}, "Temps (milliers d'années)", 3},
        // Uranium 238: T½ 4,47 Ga, step 10 Ga.
        AxisCase{"uranium_238", withNucleus(dice(1000, 6), Nucleus::uranium238), "1000", "500", 4e10 / 6.794538e8,
                 {"40", "30", "20", "10"}, "Temps (milliards d'années)", 2},
        // Iodine 131: T½ 8,02 j, step 20 j.
        AxisCase{"iodine_131", withNucleus(dice(1000, 6), Nucleus::iodine131), "1000", "500", 80 / 1.2190648,
                 {"80", "60", "40", "20"}, "Temps (jours)", 2}),
    [](const testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

TEST(ChoiceFields, TypedValuesAreReadOrRefusedWithAFrenchMessage)
{
    EXPECT_EQ(readDice("5000").value, 5000);
    EXPECT_EQ(readDice("10 000 000").value, 10'000'000);
    EXPECT_EQ(readDice("1\xC2\xA0" "000").value, 1000); // a no-break space, as a copied number has
    EXPECT_EQ(readDice("1").value, 1);
    for (const char* bad : {"0", "10000001", "-5", "12,5", "", "abc", "1e6", "99999999999999999999"}) {
        const Reading<int> r = readDice(bad);
        EXPECT_FALSE(r.value) << bad;
        EXPECT_EQ(r.message, "Le nombre de dés doit être un entier de 1 à 10 000 000.") << bad;
    }
    EXPECT_EQ(readFaces("2").value, 2);
    EXPECT_EQ(readFaces("100").value, 100);
    for (const char* bad : {"1", "101", "6,5", " "})
        EXPECT_EQ(readFaces(bad).message, "Le nombre de faces doit être un entier de 2 à 100.") << bad;

    // p: the locale's separator and '.', within 0,5 % of 1/k.
    EXPECT_EQ(readProbability("0,02", ',').value, 50);
    EXPECT_EQ(readProbability("0.25", ',').value, 4);
    EXPECT_EQ(readProbability("0,167", ',').value, 6);
    EXPECT_EQ(readProbability("0,001", ',').value, 1000);
    EXPECT_EQ(readProbability("0,5", ',').value, 2);
    EXPECT_EQ(readProbability("0.1", '.').value, 10);
    for (const char* bad : {"0,0009", "0,6", "1", "0", "-0,1", "nan", "0,1,2"})
        EXPECT_EQ(readProbability(bad, ',').message, "La probabilité p doit être un nombre de 0,001 à 0,5.") << bad;
    EXPECT_EQ(readProbability("0,3", ',').message,
              "p doit être l'inverse d'un nombre entier de faces (1/2, 1/3 … 1/1000).");

    EXPECT_DOUBLE_EQ(*readThrowDuration("1,5", ',').value, 1.5);
    EXPECT_DOUBLE_EQ(*readThrowDuration("870.98", ',').value, 870.98);
    for (const char* bad : {"0", "-1", "", "inf", "100000000000"})
        EXPECT_FALSE(readThrowDuration(bad, ',').value) << bad;
}

TEST(ChoiceNuclei, EachPresetGivesTheNucleusItsHalfLife)
{
    // The duration of a throw worked by hand: T½ × ln(10/9) / ln 2 (ten faces).
    struct Row {
        Nucleus nucleus;
        const char* name;
        double halfLife;
        TimeUnit unit;
        double duration;
    };
    const Row rows[] = {
        {Nucleus::carbon14, "carbone 14", 5730, TimeUnit::year, 870.98},
        {Nucleus::iodine131, "iode 131", 8.02, TimeUnit::day, 1.2191},
        {Nucleus::radon222, "radon 222", 3.82, TimeUnit::day, 0.58065},
        {Nucleus::caesium137, "césium 137", 30.1, TimeUnit::year, 4.5753},
        {Nucleus::potassium40, "potassium 40", 1.25e9, TimeUnit::year, 1.9000e8},
        {Nucleus::uranium238, "uranium 238", 4.47e9, TimeUnit::year, 6.7945e8},
    };
    for (const Row& row : rows) {
        const ChoiceSettings s = withNucleus(dice(1000, 6), row.nucleus);
        EXPECT_STREQ(presetOf(row.nucleus).name, row.name);
        EXPECT_EQ(nucleusCaption(presetOf(row.nucleus), ',').find(row.name), 0u);
        EXPECT_EQ(s.unit, row.unit) << row.name;
        EXPECT_NEAR(s.throwDuration, row.duration, row.duration * 1e-4) << row.name;
        // The half-life the dice then have, in the nucleus's unit, within 0,1 %:
        // half the dice are gone after 6,5788 throws of ten faces.
        EXPECT_NEAR(6.5788 * s.throwDuration, row.halfLife, row.halfLife * 1e-3) << row.name;
        // And the age of a sample with half its nuclei left is that half-life.
        EXPECT_NEAR(ageOf(s, 0.5), row.halfLife, row.halfLife * 1e-3) << row.name;
    }
    EXPECT_EQ(nucleusCaption(presetOf(Nucleus::iodine131), ','), "iode 131 (8,02 jours)");
    EXPECT_EQ(nucleusCaption(presetOf(Nucleus::potassium40), '.'), "potassium 40 (1.25 milliard d'années)");
}

TEST(ChoiceAge, AgeFromAFractionOrACountLeft)
{
    const ChoiceSettings c14 = withNucleus(dice(1000, 6), Nucleus::carbon14);
    // t = T½ × log2(1/f): a quarter is two half-lives, a tenth 3,3219 of them.
    EXPECT_NEAR(ageOf(c14, 0.25), 11460, 0.5);
    EXPECT_NEAR(ageOf(c14, 0.1), 19034.6, 0.5);
    EXPECT_NEAR(ageOf(c14, 1), 0, 1e-9);
    EXPECT_EQ(ageText(c14, 0.25, ','), "Âge : 11 460 ans");
    EXPECT_EQ(ageText(c14, 0.1, ','), "Âge : 19 030 ans");
    EXPECT_EQ(ageText(withNucleus(c14, Nucleus::iodine131), 0.5, ','), "Âge : 8,020 jours");
    EXPECT_EQ(ageText(withNucleus(c14, Nucleus::iodine131), 0.95, ','), "Âge : 0,5935 jour");
    // In throws, with no unit: half of six-face dice is 3,8018 throws.
    EXPECT_NEAR(ageOf(dice(1000, 6), 0.5), 3.8018, 1e-4);

    struct Row {
        const char* typed;
        double fraction;
    };
    for (const Row row : {Row{"0,25", 0.25}, Row{"25 %", 0.25}, Row{"25%", 0.25}, Row{"1/4", 0.25},
                          Row{"250", 0.25}, Row{"1 000", 1.0}, Row{"0.5", 0.5}, Row{"1", 0.001}}) {
        const Reading<double> r = readRemaining(row.typed, 1000, ',');
        ASSERT_TRUE(r.value) << row.typed;
        EXPECT_NEAR(*r.value, row.fraction, 1e-12) << row.typed;
    }
    for (const char* bad : {"0", "1001", "1,5", "150 %", "1/0", "-0,2", "", "<b>", "0 %"}) {
        const Reading<double> r = readRemaining(bad, 1000, ',');
        EXPECT_FALSE(r.value) << bad;
        EXPECT_EQ(r.message, "Tapez la part des noyaux restants (0,25, 25 %, 1/4) ou leur nombre (de 1 à N0).")
            << bad;
    }
}

TEST(ChoiceNumbers, GroupsFromFiveDigitsAndSignificantDigits)
{
    EXPECT_EQ(groupedNumber(1000, 0, ','), "1000");
    EXPECT_EQ(groupedNumber(10000, 0, ','), "10 000");
    EXPECT_EQ(groupedNumber(1234567.891, 2, ','), "1 234 567,89");
    EXPECT_EQ(significantNumber(870.9777, 4, ','), "871,0");
    EXPECT_EQ(significantNumber(190003866.8, 4, ','), "190 000 000");
    EXPECT_EQ(significantNumber(0.5806518, 4, '.'), "0.5807");
    EXPECT_EQ(significantNumber(19034.648, 4, ','), "19 030");
    EXPECT_EQ(plainNumber(1, 4, ','), "1");
    EXPECT_EQ(plainNumber(870.9777, 4, ','), "871");
    EXPECT_EQ(plainNumber(1.0 / 6, 3, ','), "0,167");
    EXPECT_EQ(plainNumber(0.5, 3, ','), "0,5");
    EXPECT_EQ(plainNumber(1000, 3, ','), "1000");
}
