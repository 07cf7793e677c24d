// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice_population.h"
#include "dice_tally.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using kubalia::DicePopulation;
using kubalia::DiceTally;
using kubalia::LeavingRule;
using kubalia::Random;
using kubalia::SimdPath;

namespace {

struct Population {
    int count;
    int faces;
};

std::string caseName(const testing::TestParamInfo<std::tuple<SimdPath, Population>>& info)
{
    const Population& p = std::get<1>(info.param);
    return std::string(kubalia::simdPathName(std::get<0>(info.param))) + "_" + std::to_string(p.count) + "_d"
        + std::to_string(p.faces);
}

} // namespace

class DiceTallyTest : public testing::TestWithParam<std::tuple<SimdPath, Population>> {};

// A whole game counted without cells loses, throw by throw, what the die
// array loses on the same generator, and leaves the generator where the die
// array leaves it: every die drew the uniform it draws in a window's game.
TEST_P(DiceTallyTest, WholeGameLosesWhatTheDieArrayLoses)
{
    const auto& [path, population] = GetParam();
    DicePopulation dice(population.count, population.faces);
    DiceTally tally(LeavingRule::onFace(population.faces));
    Random ours(29), array(29);
    ours.setPath(path);
    array.setPath(kubalia::supportedSimdPaths().front());
    // Off a step boundary, as earlier draws would leave it.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(ours.nextBits(), array.nextBits());
    int inPlay = population.count;
    for (int throwNumber = 1; inPlay > 0; ++throwNumber) {
        ASSERT_LT(throwNumber, 1000) << "the game did not end";
        const int removed = tally.throwDice(ours, inPlay);
        ASSERT_EQ(removed, dice.throwAll(array)) << "throw " << throwNumber;
        inPlay -= removed;
        ASSERT_EQ(inPlay, dice.inPlay()) << "throw " << throwNumber;
        ASSERT_EQ(ours.nextBits(), array.nextBits()) << "throw " << throwNumber;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, DiceTallyTest,
                         testing::Combine(testing::ValuesIn(kubalia::supportedSimdPaths()),
                                          testing::Values(Population{1, 6}, Population{200, 6},
                                                          Population{4099, 12}, Population{100000, 2},
                                                          Population{1000000, 6})),
                         caseName);

// The rules' thresholds, worked by hand: 2^32 = 4294967296, 2^32 / 6 =
// 715827882.67 (its floor leaves on face 6), 2^32 / 4 = 1073741824.
TEST(LeavingRule, ThresholdsAndProbabilities)
{
    EXPECT_EQ(LeavingRule::onFace(6).threshold(), 4294967296u - 715827882u);
    EXPECT_EQ(LeavingRule::onFace(2).threshold(), 2147483648u);
    EXPECT_NEAR(LeavingRule::onFace(6).probability(), 715827882.0 / 4294967296.0, 1e-15);
    EXPECT_EQ(LeavingRule::withProbability(0.25)->threshold(), 4294967296u - 1073741824u);
    EXPECT_EQ(LeavingRule::withProbability(0.25)->faces(), 0);
    // round(0.001 × 2^32) = round(4294967.296)
    EXPECT_EQ(LeavingRule::withProbability(0.001)->threshold(), 4294967296u - 4294967u);
    EXPECT_DOUBLE_EQ(LeavingRule::withProbability(1)->probability(), 1.0);
    // A probability typed out of range gives no rule, which the window says.
    for (double p : {0.0, -0.1, 1.5, std::nan("")})
        EXPECT_FALSE(LeavingRule::withProbability(p)) << p;
}

// A typed probability: a die leaves when its uniform is at or above the
// threshold, read one uniform at a time here; and a probability of one
// leaves every die at once.
TEST(DiceTally, TypedProbabilityCountsTheUniformsAboveItsThreshold)
{
    for (double p : {0.001, 0.02, 0.5}) {
        const LeavingRule rule = *LeavingRule::withProbability(p);
        DiceTally tally(rule);
        Random ours(5), reference(5);
        int inPlay = 20000;
        for (int throwNumber = 1; throwNumber <= 30; ++throwNumber) {
            int expected = 0;
            for (int die = 0; die < inPlay; ++die)
                expected += reference.nextBits() >= rule.threshold() ? 1 : 0;
            const int removed = tally.throwDice(ours, inPlay);
            ASSERT_EQ(removed, expected) << "p " << p << ", throw " << throwNumber;
            inPlay -= removed;
        }
        ASSERT_EQ(ours.nextBits(), reference.nextBits());
    }
    Random rng(1);
    EXPECT_EQ(DiceTally(*LeavingRule::withProbability(1)).throwDice(rng, 777), 777);
}
