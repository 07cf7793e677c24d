// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice_population.h"

#include <gtest/gtest.h>

#include <algorithm>

using kubalia::DicePopulation;
using kubalia::Random;

namespace {

int cellsHolding(const DicePopulation& dice, int face)
{
    return static_cast<int>(std::count(dice.cells().begin(), dice.cells().end(), face));
}

} // namespace

class DicePopulationTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(DicePopulationTest, ThrowDrawsOncePerDieInPlayInOrder)
{
    const auto [count, faces] = GetParam();
    DicePopulation dice(count, faces);
    Random rng(11), reference(11);
    std::vector<std::int16_t> expected(dice.cells().begin(), dice.cells().end());

    for (int throwNumber = 1; throwNumber <= 60; ++throwNumber) {
        int expectedRemoved = 0;
        for (auto& cell : expected) {
            if (cell == faces)
                continue;
            cell = static_cast<std::int16_t>(reference.nextFace(faces));
            expectedRemoved += cell == faces;
        }
        ASSERT_EQ(dice.throwAll(rng), expectedRemoved) << "throw " << throwNumber;
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), dice.cells().begin()));
        ASSERT_EQ(dice.removed(), cellsHolding(dice, faces));
        // Both generators must stand at the same place: no hidden draws.
        ASSERT_EQ(rng.nextBits(), reference.nextBits());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DicePopulationTest,
                         testing::Values(std::pair{200, 6}, std::pair{1000, 6}, std::pair{1000, 10},
                                         std::pair{100000, 6}, std::pair{37, 10}));

TEST(DicePopulation, ExhaustedPopulationDrawsNothing)
{
    DicePopulation dice(50, 6);
    Random rng(3);
    while (dice.inPlay() > 0)
        dice.throwAll(rng);
    Random untouched = rng;
    EXPECT_EQ(dice.throwAll(rng), 0);
    EXPECT_EQ(rng.nextBits(), untouched.nextBits());
    EXPECT_EQ(cellsHolding(dice, 6), 50);
}

TEST(DicePopulation, ResetClearsEveryCell)
{
    DicePopulation dice(1000, 10);
    Random rng(5);
    dice.throwAll(rng);
    dice.reset();
    EXPECT_EQ(cellsHolding(dice, 0), 1000);
    EXPECT_EQ(dice.removed(), 0);
}
