// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice_population.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using kubalia::DicePopulation;
using kubalia::Random;
using kubalia::SimdPath;

namespace {

int cellsHolding(const DicePopulation& dice, int face)
{
    return static_cast<int>(std::count(dice.cells().begin(), dice.cells().end(), face));
}

// The throw as it reads: every die still in play, in increasing order, one
// uniform each, face floor(k u) + 1.
int referenceThrow(std::vector<std::int16_t>& cells, int faces, Random& rng)
{
    int removed = 0;
    for (auto& cell : cells) {
        if (cell == faces)
            continue;
        cell = static_cast<std::int16_t>(rng.nextFace(faces));
        removed += cell == faces;
    }
    return removed;
}

struct Population {
    int count;
    int faces;
};

// The paths a game is thrown on, generator and dice alike, one per throw in
// turn ("mixed" changes path at every throw, so a list of dice built by one
// path is thrown by another). The reference draws on the portable path.
struct PathPlan {
    std::string name;
    std::vector<SimdPath> paths;
};

void PrintTo(const PathPlan& plan, std::ostream* os) { *os << plan.name; }
void PrintTo(const Population& p, std::ostream* os) { *os << p.count << " dice of " << p.faces << " faces"; }

// Only the paths this processor has: a plan it cannot run is not made, so
// that no case skips. "mixed" goes through all of them, the widest first.
std::vector<PathPlan> plansOfThisProcessor()
{
    std::vector<PathPlan> plans;
    std::vector<SimdPath> mixed;
    for (SimdPath path : kubalia::allSimdPaths()) {
        if (!kubalia::simdPathSupported(path))
            continue;
        std::string name = kubalia::simdPathName(path);
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        plans.push_back({name, {path}});
        mixed.insert(mixed.begin(), path);
    }
    if (mixed.size() > 1)
        plans.push_back({"mixed", mixed});
    return plans;
}

std::string caseName(const testing::TestParamInfo<std::tuple<PathPlan, Population>>& info)
{
    const PathPlan& plan = std::get<0>(info.param);
    const Population& population = std::get<1>(info.param);
    return plan.name + "_" + std::to_string(population.count) + "_d" + std::to_string(population.faces);
}

} // namespace

class DicePopulationTest : public testing::TestWithParam<std::tuple<PathPlan, Population>> {};

TEST_P(DicePopulationTest, WholeGameMatchesTheThrowAsItReads)
{
    const auto& [plan, population] = GetParam();
    DicePopulation dice(population.count, population.faces);
    // Start off a block boundary of the generator, as a window's earlier draws leave it.
    Random rng(11), reference(11);
    reference.setPath(SimdPath::Portable);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(rng.nextBits(), reference.nextBits());
    std::vector<std::int16_t> expected(dice.cells().begin(), dice.cells().end());

    // One throw past the end, which must draw nothing.
    for (int throwNumber = 1; throwNumber <= 200; ++throwNumber) {
        const bool exhausted = dice.inPlay() == 0;
        const SimdPath path = plan.paths[static_cast<std::size_t>(throwNumber) % plan.paths.size()];
        const int expectedRemoved = referenceThrow(expected, population.faces, reference);
        rng.setPath(path);
        ASSERT_EQ(dice.throwAll(rng), expectedRemoved) << "throw " << throwNumber;
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), dice.cells().begin())) << "throw " << throwNumber;
        ASSERT_EQ(dice.removed(), cellsHolding(dice, population.faces));
        // Both generators must stand at the same place: no hidden or missing draws.
        ASSERT_EQ(rng.nextBits(), reference.nextBits()) << "throw " << throwNumber;
        if (exhausted)
            return;
    }
    FAIL() << "the game did not end within 200 throws";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DicePopulationTest,
    testing::Combine(testing::ValuesIn(plansOfThisProcessor()),
                     testing::Values(Population{37, 10}, Population{200, 6}, Population{1000, 6},
                                     Population{1000, 10}, Population{4099, 6}, Population{1000000, 6},
                                     Population{1000000, 10})),
    caseName);

TEST(DicePopulation, FirstThrowOfAMillionDiceCountsTheSixesDrawn)
{
    DicePopulation dice(1000000, 6);
    Random rng(2026), reference(2026);
    int sixes = 0;
    std::vector<int> perFace(7, 0);
    for (int die = 0; die < 1000000; ++die) {
        const int face = reference.nextFace(6);
        ++perFace[static_cast<std::size_t>(face)];
        sixes += face == 6;
    }
    EXPECT_EQ(dice.throwAll(rng), sixes);
    EXPECT_EQ(dice.removed(), sixes);
    EXPECT_EQ(dice.inPlay(), 1000000 - sixes);
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(cellsHolding(dice, face), perFace[static_cast<std::size_t>(face)]) << "face " << face;
}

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

TEST(DicePopulation, ResetStartsAFullGameAgain)
{
    DicePopulation dice(1000, 10);
    Random rng(5);
    // Far enough that only a few dice are left in play.
    for (int t = 0; t < 40; ++t)
        dice.throwAll(rng);
    ASSERT_LT(dice.inPlay(), 100);

    dice.reset();
    EXPECT_EQ(cellsHolding(dice, 0), 1000);
    EXPECT_EQ(dice.removed(), 0);

    Random reference = rng;
    std::vector<std::int16_t> expected(1000, 0);
    const int expectedRemoved = referenceThrow(expected, 10, reference);
    EXPECT_EQ(dice.throwAll(rng), expectedRemoved);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), dice.cells().begin()));
}
